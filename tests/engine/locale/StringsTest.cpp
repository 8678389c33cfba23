// The string tables and the language shown: places filled, plural forms by
// the count, what shows for a key a language lacks, and labels that follow
// a change of language.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/locale/Strings.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Builds a small catalogue whose Polish table has gaps on purpose: it lacks "only.english" and has
// no Many form for "keys", so the tests can reach both fallbacks.
std::shared_ptr<const StringCatalogue> Catalogue() {
    StringTable en("en", "English"), pl("pl", "Polski");
    en.Set("level", "LEVEL {0}");
    en.Set("keys",
           StringTable::Forms{{PluralCategory::One, "+{0} KEY"}, {PluralCategory::Other, "+{0} KEYS"}});
    en.Set("only.english", "ONLY");
    pl.Set("level", "POZIOM {0}");
    pl.Set("keys", StringTable::Forms{{PluralCategory::One, "+{0} KLUCZ"},
                                      {PluralCategory::Few, "+{0} KLUCZE"},
                                      {PluralCategory::Other, "+{0} KLUCZY"}});
    auto catalogue = std::make_shared<StringCatalogue>();
    catalogue->languages = {en, pl};
    return catalogue;
}

// Strings keeps its catalogue and language in static state, so the fixture saves both and puts
// them back, keeping one test's choice from leaking into the next.
class StringsTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Strings::Catalogue();
        previousLanguage_ = Strings::Language();
        // The catalogue goes in before the language is chosen, because SetLanguage refuses a
        // language the catalogue lacks. The log is cleared last, so tests that count lines start
        // from none.
        Strings::Install(Catalogue());
        Strings::SetLanguage("en");
        Log::ClearCaptured();
    }
    void TearDown() override {
        Strings::Install(previous_);
        Strings::SetLanguage(previousLanguage_);
    }

private:
    std::shared_ptr<const StringCatalogue> previous_;
    std::string previousLanguage_;
};

TEST_F(StringsTest, PlacesAreFilledAndCountsPickTheirForm) {
    EXPECT_EQ(Strings::Format("level", {"12"}), "LEVEL 12");
    EXPECT_EQ(Strings::Format("keys", {"1"}), "+1 KEY");
    EXPECT_EQ(Strings::Format("keys", {"3"}), "+3 KEYS");
    ASSERT_TRUE(Strings::SetLanguage("pl"));
    EXPECT_EQ(Strings::Format("keys", {"1"}), "+1 KLUCZ");
    // In Polish 22 takes the Few form, as 2 does, while 5 below calls for Many.
    EXPECT_EQ(Strings::Format("keys", {"22"}), "+22 KLUCZE");
    // No "many" form written: the "other" one stands in.
    EXPECT_EQ(Strings::Format("keys", {"5"}), "+5 KLUCZY");
    // Places are filled by number, not by order of appearance. With two values given, {2} has
    // nothing to show, {x} is no number and the last brace never closes, so all three stay as
    // written.
    EXPECT_EQ(FillPlaces("{1} of {0}, {2} {x} {", {"a", "b"}), "b of a, {2} {x} {");
}

TEST_F(StringsTest, AMissingTextShowsInEnglishThenAsItsKeyAndIsLoggedOnce) {
    ASSERT_TRUE(Strings::SetLanguage("pl"));
    EXPECT_EQ(Strings::Format("only.english"), "ONLY");
    EXPECT_EQ(Strings::Format("only.english"), "ONLY");
    EXPECT_EQ(Strings::Format("no.such.key"), "no.such.key");
    const auto lines = Log::Captured();
    // Three lookups went wrong but just two lines are expected: the second request for
    // "only.english" adds none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("pl has no text \"only.english\"; showing the English one"),
              std::string::npos);
    EXPECT_NE(lines[1].text.find("\"no.such.key\"; showing the key"), std::string::npos);
    // A refused language leaves the current one in place.
    EXPECT_FALSE(Strings::SetLanguage("xx"));
    EXPECT_EQ(Strings::Language(), "pl");
}

TEST_F(StringsTest, ALabelShowsItsMessageInTheLanguageOfTheMomentShownOrNot) {
    // The label stands alone, attached to no scene object, and must still follow the language.
    Text label;
    label.SetMessage("level", {"3"});
    EXPECT_EQ(label.GetText(), "LEVEL 3");
    std::string heard;
    auto token = Strings::onLanguageChanged.Add([&](const std::string& tag) { heard = tag; });
    Strings::SetLanguage("pl");
    EXPECT_EQ(heard, "pl");
    EXPECT_EQ(label.GetText(), "POZIOM 3");
    // Plain text replaces the message, so the switch back to English has nothing to translate and
    // Message() is null.
    label.SetText("99");  // shown as it is, in every language
    Strings::SetLanguage("en");
    EXPECT_EQ(label.GetText(), "99");
    EXPECT_EQ(label.Message(), nullptr);
    // The handler writes to a local string, while the event is static and outlives this test. Left
    // in place, it would be called by the language change in TearDown, after that string is gone.
    Strings::onLanguageChanged.Remove(token);
}

}  // namespace
