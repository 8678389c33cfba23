// The game in every language: each label fits its box on every screen at
// both text sizes, nothing shows in English where the language has its own
// word, and the language comes from the system, then from the player's pick
// in the settings, which every label follows at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/locale/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapPoint.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICommands.h"
#include "framework/access/Accessibility.h"
#include "framework/content/StringsFile.h"
#include "ui/SettingsUIController.h"

using namespace engine;

namespace {

// Restores what a test changes for the whole process.
class LanguagesTest : public testing::Test {
protected:
    void TearDown() override {
        Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
        Text::SetSizeScale(1);
        Screen::SetSize(540, 960);
    }
};

// Labels whose message changes as the game goes: each way it can read,
// at its widest (the level numbers) and in every plural form.
const std::map<std::string, std::vector<TextMessage>> kOtherMessages = {
    {"LevelNumberText", {{"level", {"9999"}}}},
    {"LevelText", {{"level", {"9999"}}}},
    {"NextButtonText", {{"level_complete.next"}, {"level_complete.open_chest"}}},
    {"ExtraKeysButtonText",
     {{"chest.extra_keys", {"1"}},
      {"chest.extra_keys", {"2"}},
      {"chest.extra_keys", {"5"}},
      {"chest.extra_keys", {"22"}}}},
    // The store's word on a press: a locked product's name, that the coins are short or that no advert is ready.
    {"StoreMessageTitleText",
     {
      {"ads.none_ready"},
      {"product.classic"},
      {"product.candy"},
      {"product.beach"},
      {"product.checker"},
      {"product.ladybug"},
      {"product.panda"},
      {"product.lava"},
      {"product.ocean"},
      {"product.forest"},
      {"product.neon"},
      {"product.sunset"},
      {"product.bubblegum"},
      {"product.midnight"},
      {"product.lemon"},
      {"product.meadow"},
      {"product.desert"},
      {"product.snow"},
      {"product.night_city"},
      {"product.coming_soon"},
      {"store.not_enough_coins"}}},
    {"StoreMessageText", {{"store.how_to_win"}}},
};

struct Shown {
    Text* label;
    bool literal;
    TextMessage message;
    std::string text;
};

Shown Remember(Text* label) {
    const TextMessage* m = label->Message();
    return {label, m == nullptr, m ? *m : TextMessage{}, m ? std::string() : label->GetText()};
}

void Restore(const Shown& shown) {
    if (shown.literal)
        shown.label->SetText(shown.text);
    else
        shown.label->SetMessage(shown.message);
}

TEST_F(LanguagesTest, EveryLabelFitsItsBoxInEveryLanguageOnEveryScreenAtBothTextSizes) {
    struct Size {
        int w, h;
    };
    std::set<std::string> laidOut;
    std::vector<std::string> overflows;
    GlyphAtlas atlas;
    for (const Size size :
         {Size{540, 960}, Size{1080, 2400}, Size{1536, 2048}, Size{960, 540}, Size{2400, 1080}}) {
        Screen::SetSize(size.w, size.h);
        app::GameSession session;
        ASSERT_TRUE(session.Ready());
        session.Frames(2);
        const auto catalogue = Strings::Catalogue();
        ASSERT_NE(catalogue, nullptr);
        if (!atlas.Loaded()) {
            ASSERT_TRUE(atlas.Load(GlyphAtlas::DEFAULT_FONT, catalogue->Codepoints()));
            for (uint32_t cp : catalogue->Codepoints())
                EXPECT_TRUE(atlas.Has(cp)) << "the font lacks U+" << std::hex << cp;
        }
        const std::vector<Text*> labels = session.Scene().FindObjectsOfType<Text>(true);
        for (const std::string& language : catalogue->Tags()) {
            ASSERT_TRUE(Strings::SetLanguage(language));
            for (const float scale : {1.0f, Zandrel::Accessibility::LARGE_TEXT_SCALE}) {
                Text::SetSizeScale(scale);
                for (Text* label : labels) {
                    const Shown shown = Remember(label);
                    std::vector<TextMessage> ways;
                    if (auto it = kOtherMessages.find(label->object().Name()); it != kOtherMessages.end())
                        ways = it->second;
                    if (!shown.literal) ways.push_back(shown.message);
                    const size_t count = std::max<size_t>(ways.size(), 1);
                    for (size_t i = 0; i < count; ++i) {
                        if (i < ways.size()) {
                            label->SetMessage(ways[i]);
                            laidOut.insert(ways[i].key);
                        }
                        if (label->GetText().empty()) continue;
                        const RectTransform& rect = RectTransform::Of(label->object());
                        const Rect box = rect.ScreenRect();
                        const TextFit fit = FitLabel(atlas, *label, box, rect.ScreenScale().y);
                        if (!fit.fits) {
                            std::ostringstream line;
                            line << language << ", " << size.w << " x " << size.h << ", text x" << scale
                                 << ": " << label->object().Name() << " \"" << label->GetText() << "\" in "
                                 << box.width << " x " << box.height << " px";
                            overflows.push_back(line.str());
                        }
                    }
                    Restore(shown);
                }
            }
        }
        Text::SetSizeScale(1);
        Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
    }
    for (const std::string& line : overflows) ADD_FAILURE() << "overflows: " << line;
    // Every text of the game was laid out in a label of its own; the web
    // page's own ("page.") it draws with the browser's font, not in a label.
    for (const std::string& key : Strings::Catalogue()->Find(Strings::DEFAULT_LANGUAGE)->Keys())
        EXPECT_TRUE(laidOut.count(key) || key.starts_with("page."))
            << "no label shows \"" << key << "\": add it to kOtherMessages";
}

// Words that are the same in the language as in English.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"de", {"settings.vibration", "product.panda", "product.lava", "product.neon"}},
    {"es", {"product.panda", "product.lava"}},
    {"fr", {"settings.vibration", "product.panda"}},
    {"it", {"product.panda", "product.lava", "product.neon"}},
    {"pl", {"product.panda", "product.ocean", "product.neon"}},
    {"pt-BR", {"product.panda", "product.lava", "product.neon"}},
    {"tr", {"product.panda", "product.neon"}},
};

TEST_F(LanguagesTest, NothingIsLeftInEnglish) {
    app::GameSession session;
    ASSERT_TRUE(session.Ready());
    const auto catalogue = Strings::Catalogue();
    const StringTable* english = catalogue->Find(Strings::DEFAULT_LANGUAGE);
    for (const StringTable& table : catalogue->languages) {
        if (&table == english) continue;
        const auto same = kSameAsEnglish.count(table.Language()) ? kSameAsEnglish.at(table.Language())
                                                                 : std::set<std::string>{};
        for (const std::string& key : english->Keys()) {
            const StringTable::Forms& ours = *table.FormsOf(key);
            for (const auto& [category, text] : *english->FormsOf(key)) {
                const bool english = ours.count(category) && ours.at(category) == text;
                EXPECT_TRUE(!english || same.count(key))
                    << table.Language() << " shows \"" << key << "\" in English";
            }
        }
    }
    // Every label with a letter in it reads from the texts, but for the
    // language's own name and the developer panel.
    for (const Text* label : session.Scene().FindObjectsOfType<Text>(true)) {
        const std::string& name = label->object().Name();
        const std::string& text = label->GetText();
        const bool letters = std::any_of(text.begin(), text.end(),
                                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        if (label->Message() || !letters || name == "LanguageButtonCaption" ||
            name.find("DevButtonCaption") != std::string::npos)
            continue;
        ADD_FAILURE() << name << " shows \"" << text << "\" as it is, in every language";
    }
}

// What the label on the object `name` reads, shown or not.
std::string Shows(app::GameSession& session, const char* name) {
    for (const Text* label : session.Scene().FindObjectsOfType<Text>(true))
        if (label->object().Name() == name) return label->GetText();
    return "(no label " + std::string(name) + ")";
}

TEST_F(LanguagesTest, TheSystemsLanguageShowsUntilThePlayerPicksOneWhichStays) {
    {
        app::SessionConfig config;
        config.locales = {"ja_JP", "de_AT.UTF-8", "en_US"};  // the first the game has
        app::GameSession session(config);
        ASSERT_TRUE(session.Ready());
        EXPECT_EQ(Strings::Language(), "de");
        EXPECT_EQ(Shows(session, "LevelNumberText"), "STUFE 1");
        EXPECT_EQ(Shows(session, "MainMenuButtonCaption"), "TIPPEN ZUM SPIELEN");
    }
    const std::string dir = testing::TempDir() + "/languages-test";
    std::filesystem::remove_all(dir);
    {
        app::SessionConfig config;
        config.dataDir = dir;
        config.locales = {"pt_PT"};  // Portugal's Portuguese: the game's Brazilian one
        app::GameSession session(config);
        ASSERT_TRUE(session.Ready());
        EXPECT_EQ(Strings::Language(), "pt-BR");
        session.Scene().FindObjectOfType<SettingsUIController>(true)->OpenWindow();
        session.Wait(0.6);
        Vec2 point;
        std::string problem;
        ASSERT_TRUE(engine::TapPoint(session.Scene(), "LanguageButton", point, problem)) << problem;
        session.Tap(point);
        // The next language shows at once on every label, the open window's and the HUD's alike.
        EXPECT_EQ(Strings::Language(), "ru");
        EXPECT_EQ(Shows(session, "LanguageButtonCaption"), "Русский");
        EXPECT_EQ(Shows(session, "SettingsTitleText"), "НАСТРОЙКИ");
        EXPECT_EQ(Shows(session, "LevelNumberText"), "УРОВЕНЬ 1");
        EXPECT_EQ(Shows(session, "NextButtonText"), "ДАЛЕЕ");  // on a closed screen too
    }
    {
        app::SessionConfig config;
        config.dataDir = dir;
        config.locales = {"fr"};
        app::GameSession session(config);
        EXPECT_EQ(Strings::Language(), "ru") << "the player's pick outlasts the run and wins over the system";
    }
    {
        // A pick the game no longer has is said and passed over.
        app::SessionConfig config;
        config.storedSettings[std::string("language")] = "xx";
        config.locales = {"it"};
        Log::ClearCaptured();
        app::GameSession session(config);
        EXPECT_EQ(Strings::Language(), "it");
        EXPECT_TRUE(Log::CapturedContains("[Language]: stored language \"xx\" is not one the game has"));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(LanguagesTest, TheShippedLanguagesReadCleanly) {
    Log::ClearCaptured();
    const Zandrel::StringsDirectory read =
        Zandrel::ReadStringsDirectory(std::string(ROLLER_CONTENT_DIR) + "/strings");
    EXPECT_EQ(read.problems, 0);
    for (const LogLine& line : Log::Captured()) ADD_FAILURE() << line.text;
    EXPECT_EQ(read.catalogue.Tags(),
              (std::vector<std::string>{"en", "de", "es", "fr", "it", "pl", "pt-BR", "ru", "tr"}));
}

}  // namespace
