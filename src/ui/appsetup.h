// Application-wide set-up shared by the program and the widget tests.
#pragma once

class QApplication;

namespace zelvo::ui {

// Names, version and fonts. Where Tahoma is not installed, Wine's free
// Tahoma is used when present; otherwise the system substitutes a font.
void setupApplication(QApplication& app);

}  // namespace zelvo::ui
