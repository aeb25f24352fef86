// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QChildEvent>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <sys/stat.h>

#include <filesystem>

#include "ui/openfile.h"

#include <QCoreApplication>
#include "ui/prompts.h"
#include "ui/settings.h"

namespace zelvo::ui {

namespace {

constexpr auto kFilter = QT_TRANSLATE_NOOP("zelvo::ui::QtPrompts", "Zelvo files (*.ZEL)");
constexpr auto kDefaultSuffix = "ZEL";
constexpr auto kBuiltInFolder = "d:\\ramdisk";

// Nothing when the user cancels.
std::optional<QString> runFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The file dialog's own message boxes (its delete question, "Directory not
// found" for a recent folder that has gone) put file names and paths into
// texts that QMessageBox reads as rich text when they look like markup. This
// filter, on the dialog, watches each widget the dialog gains and switches a
// message box to plain text when it is polished, before it is first shown:
// its label reads a text only to lay it out, and none of the dialog's texts
// has markup of its own.
class PlainTextBoxes final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
        } else if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) box->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

void setUpFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode, const char* name) {
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.installEventFilter(new PlainTextBoxes(&dialog));
    dialog.setAcceptMode(mode);
    // AnyFile also for opening: a name typed for a file that does not exist
    // reaches the open command, which reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("zelvo::ui::QtPrompts", kFilter));
    dialog.setDirectory(initialDialogFolder());
    dialog.setSizeGripEnabled(true);
}

// A message box whose text is never read as rich text.
int plainBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), QString(), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

QString initialDialogFolder() {
    if (const auto remembered = rememberedFolder()) return *remembered;
    const QString builtIn = QString::fromLatin1(kBuiltInFolder);
    return QDir(builtIn).exists() ? builtIn : QDir::homePath();
}

QString errorDisplayText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString withDefaultSuffix(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString name = fileName.mid(slash + 1);
    if (name.isEmpty() || name.contains(QLatin1Char('.'))) return fileName;
    return fileName + QLatin1Char('.') + QString::fromLatin1(kDefaultSuffix);
}

std::optional<QString> replaceQuestion(const QString& fileName) {
    const std::filesystem::path path = nativePath(fileName);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    const QString name = fileNameFromNative(QByteArray::fromStdString(path.filename().string()));
    if (!S_ISLNK(st.st_mode)) return QCoreApplication::translate("zelvo::ui::QtPrompts", "%1 already exists.\nDo you want to replace it?").arg(name);
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    const QString where = fileNameFromNative(QByteArray::fromStdString(target.string()));
    if (::stat(path.c_str(), &st) != 0)
        return QCoreApplication::translate("zelvo::ui::QtPrompts", "%1 is a link to %2, which does not exist.\nDo you want to create it?").arg(name, where);
    return QCoreApplication::translate("zelvo::ui::QtPrompts", "%1 already exists (a link to %2).\nDo you want to replace it?").arg(name, where);
}

std::optional<QString> QtPrompts::openFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, "dlgopenZel");
    const auto chosen = runFileDialog(dialog);
    if (!chosen) return std::nullopt;
    return withDefaultSuffix(*chosen);
}

std::optional<QString> QtPrompts::saveFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, QFileDialog::AcceptSave, "dlgsavZelvo");
    // The dialog's own suffix and overwrite question look at the name as
    // typed, relative to the program's working folder, and at a link's
    // target only: both are done here on the name the save will write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        const auto chosen = runFileDialog(dialog);
        if (!chosen) return std::nullopt;
        const QString fileName = withDefaultSuffix(*chosen);
        const auto question = replaceQuestion(fileName);
        if (!question || plainBox(parent, QMessageBox::Warning, *question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes)
            return fileName;
        dialog.selectFile(QFileInfo(fileName).fileName());
    }
}

std::optional<QColor> QtPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("dlgcolor"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<int> QtPrompts::askNumber(QWidget* parent, const QString& label, int minimum, int maximum) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgnumber"));
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setLabelText(label);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntValue(minimum);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}

void QtPrompts::message(QWidget* parent, const QString& text) {
    plainBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtPrompts::error(QWidget* parent, const QString& text) {
    plainBox(parent, QMessageBox::Critical, errorDisplayText(text), QMessageBox::Ok);
}

bool QtPrompts::question(QWidget* parent, const QString& text) {
    return plainBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace zelvo::ui
