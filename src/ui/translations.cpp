// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace zelvo::ui {

namespace {

// Chooses the program's translations at start-up and translates the messages of the core, which
// arrive as finished English text. installTranslations() loads the catalogue for the system's
// locale, or the English one for its plurals. coreText() then recognises messages with variable
// parts by their pattern, takes out the numbers and file names, looks up the fixed text and puts
// the parts back. The patterns and the listed texts must therefore match the core's wording
// exactly.
constexpr const char* kCoreContext = "zelvo::CoreText";

// Every fixed text the core shows, for lupdate; the core itself has no Qt.
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("zelvo::CoreText", "you must select rows 3 or 4 only"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "you must select columns 3 or 4 only"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "No data found"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "No data to save"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "File(Zelvo data) was saved"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "File(Zelvo style) was saved"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Invalid file"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "The cube is already solved"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "No solution found"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Grid index out of range"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Range check error"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Not a regular file"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Cannot create file"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "Cannot open file"),
    QT_TRANSLATE_NOOP("zelvo::CoreText", "List index out of bounds (%1)"),
    QT_TRANSLATE_N_NOOP("zelvo::CoreText", "Solved in %n move(s)"),
    QT_TRANSLATE_N_NOOP("zelvo::CoreText", "%1 (%n move(s))"),
};

// With the default of -1 there is no count, and Qt leaves %n alone. A text without a translation
// comes back as it is.
QString translate(const char* text, int n = -1) { return QCoreApplication::translate(kCoreContext, text, nullptr, n); }

// The messages' locale as gettext finds it; C and POSIX are not translated.
bool untranslatedLocale() {
    // The first variable that is not empty decides alone: with LC_ALL=C and LANG=de_DE.UTF-8
    // nothing is translated. C.UTF-8 counts as C too.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) continue;
        return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

}  // namespace

void installTranslations(QCoreApplication& app) {
    const QString folder = QStringLiteral(":/zelvo/i18n");
    auto* own = new QTranslator(&app);
    // The locale check comes first, so under C no catalogue is loaded here and the English one is
    // tried next.
    bool translated = !untranslatedLocale() && own->load(QLocale::system(), QStringLiteral("zelvocube"),
                                                          QStringLiteral("_"), folder);
    // English keeps its written texts; only its plurals come from a file.
    if (!translated && !own->load(QStringLiteral("zelvocube_en"), folder)) return;
    QCoreApplication::installTranslator(own);
    // Qt's built-in texts are English already, so its catalogue is needed only for another
    // language.
    if (!translated || own->language().startsWith(QLatin1String("en"))) return;
    // Qt's own texts (standard buttons, dialogs), where the system has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString coreText(const QString& text) {
    // "<what> "<file>". <reason>": the file and a system reason stay.
    static const QRegularExpression fileError(QStringLiteral("^(Cannot create file|Cannot open file) (\".*\"\\. )(.*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // For Cannot open file "a.txt". Invalid file, the parts are the message, the quoted name with
    // its full stop and space, and the reason. Message and reason are looked up separately; a
    // reason that is not in the catalogue stays as written.
    if (const auto m = fileError.match(text); m.hasMatch())
        return translate(m.captured(1).toLatin1().constData()) + QLatin1Char(' ') + m.captured(2) +
               translate(m.captured(3).toUtf8().constData());
    static const QRegularExpression solved(QStringLiteral("^Solved in (\\d+) moves?$"));
    if (const auto m = solved.match(text); m.hasMatch())
        return translate("Solved in %n move(s)", m.captured(1).toInt());
    // A solution: its moves, then how many.
    static const QRegularExpression solution(QStringLiteral("^(.*) \\((\\d+) moves?\\)$"));
    // The count goes in first and the moves last, so the moves are inserted untouched. "R U (2
    // moves)" gives the count 2 and the moves "R U".
    if (const auto m = solution.match(text); m.hasMatch())
        return translate("%1 (%n move(s))", m.captured(2).toInt())
            .arg(m.captured(1));
    // The optional minus sign lets an index such as -1 match as well.
    static const QRegularExpression listIndex(QStringLiteral("^List index out of bounds \\((-?\\d+)\\)$"));
    if (const auto m = listIndex.match(text); m.hasMatch())
        return translate("List index out of bounds (%1)").arg(m.captured(1));
    // Any other message is looked up whole and returned unchanged if it is unknown.
    return translate(text.toUtf8().constData());
}

}  // namespace zelvo::ui
