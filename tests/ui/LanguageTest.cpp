// The language the game speaks: English unless an embedded translation fits, the pseudo-language
// on request, and the player's override of the system's choice.

#include "ui/Language.h"

#include "ui/UI.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

namespace tuckery {
namespace {

const char* const HINT = "Tap = X · Hold or right-click = check in";

QString hint() { return QCoreApplication::translate("UI", HINT); }

// Every case leaves the tests' English behind it, and the override unset.
class LanguageChoice : public ::testing::Test {
protected:
    void TearDown() override
    {
        qunsetenv(Language::OVERRIDE);
        Language::install(QStringLiteral("en"));
    }
};

TEST_F(LanguageChoice, PseudoLanguageLengthensAndAccentsATextKeepingItsWordsApart)
{
    ASSERT_TRUE(Language::install(QString::fromLatin1(Language::PSEUDO)));
    const QString text = hint();
    EXPECT_TRUE(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) << text.toStdString();
    EXPECT_GE(text.size(), QString::fromUtf8(HINT).size() * 13 / 10);
    EXPECT_TRUE(text.contains(QChar(0xE1)) && text.contains(QStringLiteral("X"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char(' ')), QString::fromUtf8(HINT).count(QLatin1Char(' ')));
}

TEST_F(LanguageChoice, LanguageWithoutATranslationLeavesEveryTextEnglish)
{
    Language::install(QString::fromLatin1(Language::PSEUDO));
    EXPECT_FALSE(Language::install(QStringLiteral("xx")));
    EXPECT_EQ(hint(), QString::fromUtf8(HINT));
}

TEST_F(LanguageChoice, OverrideInTheEnvironmentWinsOverTheSystem)
{
    qputenv(Language::OVERRIDE, QByteArray(Language::PSEUDO));
    Language::install();
    EXPECT_NE(hint(), QString::fromUtf8(HINT));
}

TEST_F(LanguageChoice, KitsOwnTextsAreTranslated)
{
    Language::install(QString::fromLatin1(Language::PSEUDO));
    EXPECT_EQ(UI::place_hint().front(), QLatin1Char('['));
}

}  // namespace
}  // namespace tuckery
