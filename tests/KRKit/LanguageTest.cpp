/*
 * Checks how the current language is chosen and how texts, file names and values fall back when it
 * has no entry. The fixture writes a small list of texts with deliberate gaps, and speak()
 * switches the global language, so each test sets the one it needs first. One test reads texts
 * from a second thread while the language keeps changing.
 */
#include <gmock/gmock.h>

#include <thread>

#include "KRKit/Language/KRLanguageFit.h"
#include "KRKit/Language/KRLocalizedFile.h"
#include "KRKit/Language/KRLocalizedString.h"
#include "engine/files/FileSystem.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

class Language : public testing::Test {
protected:
    Language() {
        FileSystem::shared().write(list, R"(<plist><dict>
            <key>play</key><dict><key>En</key><string>Play</string><key>Zh</key><string>开始</string></dict>
            <key>rare</key><dict><key>Ru</key><string>Редко</string></dict>
        </dict></plist>)");
    }

    static void speak(KRLanguageType language) { KRLanguageHelper::setCurrentLanguage(language); }

    const std::string list = test::dataFolder() + "Texts.plist";
};

TEST_F(Language, FollowsTheSystemUntilOneIsChosen) {
    test::FakeJava java;
    java.answer("isTraditionalChineseLanguage", true);
    for (const auto& [locale, language] :
         {std::pair("es_MX.UTF-8", Spanish), {"zh_TW", TraditionalChinese}, {"de_DE", English}, {"C", English}}) {
        // The locale must be set first, because giving up the choice is what makes the system's
        // language count again.
        setenv("LC_ALL", locale, 1);
        speak(NotChosen);
        EXPECT_EQ(KRLanguageHelper::getCurrentLanguage(), language) << locale;
    }
}

TEST_F(Language, TextsFallBackAndFollowAChange) {
    // French has no entry and falls back to English, while Traditional Chinese takes the Chinese
    // text. The key rare has neither, so it gives an empty text.
    for (const auto& [language, text] : {std::pair(Chinese, "开始"), {French, "Play"}, {TraditionalChinese, "开始"}}) {
        speak(language);
        EXPECT_EQ(localizedText("play", list.c_str()), text);
    }
    EXPECT_EQ(localizedText("rare", list.c_str()), "");
    EXPECT_EQ(localizedText("play", "no such list"), "");
}

TEST_F(Language, AnotherThreadReadsWhileTheLanguageChangesAndLeavesNothingInItsPool) {
    speak(English);
    const std::size_t objectsBefore = Object::liveCount();
    std::atomic<bool> isDone = false;
    // Declared after isDone, so the thread is joined before the flag it writes is destroyed.
    std::jthread reader([&] {
        for (int i = 0; i < 500; ++i) {
            EXPECT_THAT(KRLocalizedString::sharedInstance()->getLocalizedStringThreadSafe("play", list.c_str()),
                        testing::AnyOf("Play", "开始"));
        }
        // Counted while the thread still runs, so temporary objects may not pile up until it ends.
        EXPECT_EQ(Object::liveCount(), objectsBefore);
        isDone = true;
    });
    for (int i = 0; !isDone; ++i) speak(i % 2 ? English : Chinese);
}

TEST_F(Language, FilesFallBackToEnglishAndThenToThePlainName) {
    const std::string& folder = test::dataFolder();
    FileSystem::shared().setSearchPaths({folder});
    for (const char* name : {"a_Ru.fnt", "a_En.fnt", "b_En.fnt", "map_Ru.pvr.ccz", "map_Ru.ccz"}) {
        FileSystem::shared().write(folder + name, "");
    }
    speak(Russian);
    // The suffix goes before the whole of .pvr.ccz. A name without an extension gets it even
    // though no such file was written, and a name that already ends in it is left alone.
    for (const auto& [name, found] : {std::pair("a.fnt", "a_Ru.fnt"),
                                      {"b.fnt", "b_En.fnt"},
                                      {"c.fnt", "c.fnt"},
                                      {"map.pvr.ccz", "map_Ru.pvr.ccz"},
                                      {"map.ccz", "map_Ru.ccz"},
                                      {"Readme", "Readme_Ru"},
                                      {"x_Ru", "x_Ru"}}) {
        EXPECT_EQ(KRLocalizedFile::sharedInstance()->getLocalizedFile(name), found);
    }
}

TEST_F(Language, ValuesFallBackToEnglishAndHoldersKeepTheirChoice) {
    speak(Spanish);
    EXPECT_EQ(localized("Alert/play_{}.png"), "Alert/play_sp.png");
    EXPECT_EQ(byLanguage(1, {{Russian, 2}, {Spanish, 3}}), 3);
    EXPECT_EQ(byLanguage(1, {{Russian, 2}}), 1);

    KRLanguageFitString* holder = KRLanguageFitString::create();
    holder->setString("Jouer", French);
    // Neither Spanish nor the English fallback is stored yet, and the French text is not offered
    // instead.
    EXPECT_FALSE(holder->getString());
    holder->setString("Play", English);
    EXPECT_EQ(holder->getString()->str(), "Play");
    holder->setString("Jugar", Spanish);
    speak(French);
    // The holder settled on Spanish when that text was set, so a later change of language does not
    // bring up the stored French one.
    EXPECT_EQ(holder->getString()->str(), "Jugar");
}

} // namespace
