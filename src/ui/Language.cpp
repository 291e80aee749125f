/*
 * Keeps up to two translators on the application, English and the chosen language, and swaps only
 * the second when the language changes. Both public install calls end in install_over_english,
 * which removes the old choice before it tries the new one.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace tuckery {
namespace {

const QString FOLDER = QStringLiteral(":/i18n");
const QString NAME = QStringLiteral("tuckery");
const QString ENGLISH = QStringLiteral("en");

// The installed translators, owned by the application: English below, the chosen one above.
QPointer<QTranslator>& english()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& chosen()
{
    static QPointer<QTranslator> translator;
    return translator;
}

bool load(QTranslator& translator, const QLocale& locale, const QString& language)
{
    // The pseudo language is no locale, so its file is loaded by its exact name, tuckery_pseudo.
    if (language == QLatin1String(Language::PSEUDO)) {
        return translator.load(NAME + QLatin1Char('_') + language, FOLDER);
    }
    // English is below every language already.
    return translator.load(locale, NAME, QStringLiteral("_"), FOLDER) && translator.language() != ENGLISH;
}

bool install_over_english(const QLocale& locale, const QString& language)
{
    // Destroying a QTranslator also removes it from the application, so if the load below fails,
    // only English is left.
    delete chosen();
    // Installed once and before any choice, since Qt asks the translator installed last first.
    if (!english()) {
        english() = new QTranslator(QCoreApplication::instance());
        if (english()->load(NAME + QLatin1Char('_') + ENGLISH, FOLDER)) {
            QCoreApplication::installTranslator(english());
        }
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator, locale, language)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    chosen() = translator;
    return true;
}

}  // namespace

void Language::install()
{
    const QString language = qEnvironmentVariable(OVERRIDE);
    if (language.isEmpty()) {
        install_over_english(QLocale::system(), language);
    } else {
        install(language);
    }
}

bool Language::install(const QString& language) { return install_over_english(QLocale(language), language); }

}  // namespace tuckery
