// The catalogue file: a good file, the table of bad entries (each named in
// its error line and left out), pictures, and the shipped catalogue.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "store/CharacterSkinProduct.h"
#include "store/CommingSoonProduct.h"
#include "store/EnvironmentSkinProduct.h"
#include "store/StoreCatalogueFile.h"
#include "theme/SkinLibrary.h"

namespace {

using engine::Log;
using namespace Zandrel::UI;

// Built on the first call and kept until the process ends, so skins that products refer to stay
// comparable with later lookups here. The names red, blue and park are the ones a test catalogue
// can use; "green" and "moon" are left undefined for the bad entries to name.
const SkinLibrary& Skins() {
    static const SkinLibrary skins = BuildSkinLibrary(ParseSkinFile(R"({
      "templates": {"ball": {"mesh": "sphere", "components": {"BallSkin": {}}}, "splash": {"components": {"ParticleEffect": {}}}},
      "ballSkins": {
        "red": {"ballObject": "ball", "splashParticleObject": "splash", "paintedCellColor": "#ff0000",
                "backgroundColor": "#000000", "floorColor": "#ffffff", "wallColor": "#000000", "topColor": "#000000",
                "backgroundGradient": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]},
        "blue": {"ballObject": "ball", "splashParticleObject": "splash", "paintedCellColor": "#0000ff",
                "backgroundColor": "#000000", "floorColor": "#ffffff", "wallColor": "#000000", "topColor": "#000000",
                "backgroundGradient": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ffffff"}]}},
      "environments": {"park": {"children": [{"name": "Side"}], "components": {"EnvironmentSkin": {
        "leftEnvironment": "Side", "topEnvironment": "Side", "rightEnvironment": "Side", "bottomEnvironment": "Side",
        "leftPropParent": "Side", "rightPropParent": "Side", "topPropParent": "Side", "bottomPropParent": "Side",
        "bigPropAmountMinMax": [0, 0], "smallPropAmountMinMax": [0, 0]}}}}
    })", "skins.json"));
    return skins;
}

// Pictures by name without files: "good/..." is a 4 x 4 picture, anything else is missing.
std::vector<std::string> asked;
// Stands in for the picture reader passed to the parser. The path is recorded before it is judged,
// so asked holds failed requests too. A failure fills error and returns null.
ProductPicture FakePicture(const std::string& path, std::string& error) {
    asked.push_back(path);
    // rfind with position 0 can match only at the start, so this is a prefix test: "good/red.png"
    // gives 0, "pics/blue.png" gives npos.
    if (path.rfind("good/", 0) != 0) {
        error = "cannot read " + path;
        return nullptr;
    }
    // One opaque red pixel at (1, 1) gives the picture a shape that a derived locked picture can
    // be compared with.
    auto t = std::make_shared<engine::Texture2D>(4, 4);
    t->SetPixel(1, 1, {1, 0, 0, 1});
    return t;
}

// Clears the captured log and the asked paths first, so checks see this parse alone. A test that
// parses twice must therefore check the first log before the second call.
StoreCatalogue Parse(const std::string& text) {
    Log::ClearCaptured();
    asked.clear();
    return ParseStoreCatalogue(text, "store.json", Skins(), FakePicture);
}

// Runs each test with a null sink and puts the usual one back afterwards, also when an ASSERT ends
// the test early. The checks read the captured lines, which do not need a sink.
class StoreCatalogueFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetSink(nullptr); }
    void TearDown() override { Log::ResetSink(); }
};

TEST_F(StoreCatalogueFileTest, AGoodFileGivesEveryKindWithItsFieldsInFileOrder) {
    const StoreCatalogue c = Parse(R"({
      "characterSkinPrice": 150, "environmentSkinPrice": 300, "coinsForAdsAmount": 25,
      "products": [
        {"kind": "CharacterSkinProduct", "id": 4, "productName": "Red", "skinData": "red", "isDefault": true,
         "unlockedIcon": "good/red.png", "specialFields": [{"name": "tag", "value": "new"}]},
        {"kind": "EnvironmentSkinProduct", "id": 9, "environment": "park", "page": "Page2", "rotateOnCreate": true,
         "unlockedIcon": "good/park.png", "lockedIcon": "good/park-locked.png"},
        {"kind": "CommingSoonProduct", "id": 12, "type": "EnvironmentSkin"}
      ]})");
    // The message is evaluated only if the check fails, so front() is not called on an empty log
    // when there are no problems.
    EXPECT_EQ(c.problems, 0) << Log::Captured().front().text;
    const StoreDatabase& db = *c.database;
    EXPECT_EQ(db.characterSkinPrice, 150);
    EXPECT_EQ(db.environmentSkinPrice, 300);
    EXPECT_EQ(db.coinsForAdsAmount, 25);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(db.products.size(), 3u);

    auto* red = dynamic_cast<CharacterSkinProduct*>(db.products[0].get());
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->id, 4);
    EXPECT_EQ(red->Name(), "Red");
    EXPECT_EQ(red->skinData, Skins().FindBallSkin("red"));
    EXPECT_TRUE(red->IsDefault());
    EXPECT_EQ(red->GetSpecialFieldValue("tag", "-"), "new");
    // The locked picture is the unlocked one's dark grey shadow: same shape, no colour.
    ASSERT_TRUE(red->UnlockedIcon() && red->LockedIcon());
    // FakePicture painted only (1, 1): alpha 1 there and 0 at (0, 0) show that the outline
    // survives, and red falling from 1 to below 0.5 shows the darkening.
    EXPECT_EQ(red->LockedIcon()->GetPixel(1, 1).a, 1.0f);
    EXPECT_EQ(red->LockedIcon()->GetPixel(0, 0).a, 0.0f);
    EXPECT_LT(red->LockedIcon()->GetPixel(1, 1).r, 0.5f);

    auto* park = dynamic_cast<EnvironmentSkinProduct*>(db.products[1].get());
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->EnvironmentTemplate(), "park");
    // The entry has no "type" field; the product's kind supplies it.
    EXPECT_EQ(park->Type(), StoreProductType::EnvironmentSkin);
    EXPECT_EQ(park->Page(), StorePageName::Page2);
    EXPECT_TRUE(park->rotateOnCreate);
    EXPECT_NE(park->LockedIcon(), park->UnlockedIcon()) << "authored";

    auto* soon = dynamic_cast<CommingSoonProduct*>(db.products[2].get());
    ASSERT_NE(soon, nullptr);
    // Unlike the two skins, a placeholder takes its type from the file, so it can stand in either
    // type's list.
    EXPECT_EQ(soon->Type(), StoreProductType::EnvironmentSkin);
    EXPECT_TRUE(soon->IsDummy());
    // Pictures are compared as pointers, so this relies on MysteryPicture() handing out the same
    // picture on every call.
    EXPECT_EQ(soon->UnlockedIcon(), MysteryPicture());
}

TEST_F(StoreCatalogueFileTest, BadEntriesAreNamedAndLeftOutTheRestIsRead) {
    struct Case {
        const char* product;
        const char* says;  // in the error line
    };
    // Each product text becomes products[0], with a good ball skin of id 77 behind it as
    // products[1]. The row that uses id 77 itself turns this round: the first holder of an id
    // keeps it, so its own entry stays and the trailing one is reported and dropped. One product
    // with id 77 remains either way.
    const Case cases[] = {
        {R"({"id": 1, "skinData": "red"})", "products[0].kind: missing"},
        {R"({"kind": "HatProduct", "id": 1})", "products[0].kind: \"HatProduct\" is none of CharacterSkinProduct, EnvironmentSkinProduct, CommingSoonProduct; product left out"},
        {R"({"kind": "CharacterSkinProduct", "skinData": "red"})", "products[0].id: missing"},
        {R"({"kind": "CharacterSkinProduct", "id": 1.5, "skinData": "red"})", "products[0].id: expected a whole"},
        {R"({"kind": "CharacterSkinProduct", "id": 1})", "products[0].skinData: missing"},
        {R"({"kind": "CharacterSkinProduct", "id": 1, "skinData": "green"})", "no usable ball skin \"green\""},
        {R"({"kind": "EnvironmentSkinProduct", "id": 1, "environment": "moon"})", "no usable environment \"moon\""},
        {R"({"kind": "CharacterSkinProduct", "id": 77, "skinData": "red"})", "products[1].id: 77 is the id of products[0] already"},
        {R"(17)", "products[0]: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const StoreCatalogue cat = Parse(std::string(R"({"products": [)") + c.product +
                                         R"(, {"kind": "CharacterSkinProduct", "id": 77, "skinData": "blue"}]})");
        // Texts that begin with products[...] can follow the file prefix directly. Others, such as
        // the one about "green", sit further along the line and match only through the second
        // search.
        EXPECT_TRUE(Log::CapturedContains(std::string("[Store]: store.json: ") + c.says) ||
                    Log::CapturedContains(c.says));
        EXPECT_TRUE(Log::CapturedContains("store.json"));
        // The entry is left out; the good one after it is read.
        ASSERT_EQ(cat.database->products.size(), 1u);
        EXPECT_EQ(cat.database->products[0]->id, 77);
    }
}

TEST_F(StoreCatalogueFileTest, FieldsThatCannotBeUsedAreReportedAndTheProductKept) {
    // One product carries all the bad fields at once, which shows that a problem in one does not
    // stop the others from being checked. Its id and skinData are good, and those are what it
    // needs to be kept.
    const StoreCatalogue c = Parse(R"({"characterSkinPrice": -5, "environmentSkinPrice": "30", "products": [
        {"kind": "CharacterSkinProduct", "id": 1, "skinData": "red", "type": "EnvironmentSkin", "page": "Page3",
         "colour": "red", "unlockedIcon": "../secret.png"}]})");
    ASSERT_EQ(c.database->products.size(), 1u);
    const StoreProduct& p = *c.database->products[0];
    EXPECT_EQ(p.Type(), StoreProductType::CharacterSkin) << "a ball skin fills the ball-skin slot";
    // Page3 is not a known page, so the product goes to the first one instead of being lost.
    EXPECT_EQ(p.Page(), StorePageName::Page1);
    // Bad or missing, a price is the documented one, never 0 (every skin free).
    EXPECT_EQ(c.database->characterSkinPrice, DEFAULT_CHARACTER_SKIN_PRICE);
    // The price "30" is a JSON string and is not converted, so the default applies;
    // coinsForAdsAmount is absent and gets its default as well.
    EXPECT_EQ(c.database->environmentSkinPrice, DEFAULT_ENVIRONMENT_SKIN_PRICE);
    EXPECT_EQ(c.database->coinsForAdsAmount, DEFAULT_COINS_FOR_ADS_AMOUNT);
    EXPECT_EQ(p.UnlockedIcon(), MysteryPicture());
    // Empty also means that a refused path does not fall back to the skin's preview, which would
    // have been recorded as "previews/red.png".
    EXPECT_TRUE(asked.empty()) << "a path out of the content directory is never opened";
    for (const char* says : {"characterSkinPrice: -5 is outside", "environmentSkinPrice: expected a whole number",
                             "products[0].type:", "products[0].page:",
                             "products[0].colour: unknown field", "not a path under the content directory"})
        EXPECT_TRUE(Log::CapturedContains(says)) << says;
}

TEST_F(StoreCatalogueFileTest, TheSkinsPreviewIsTheDefaultPictureAndAMissingPictureShowsTheQuestionMark) {
    const StoreCatalogue c = Parse(R"({"products": [{"kind": "CharacterSkinProduct", "id": 1, "skinData": "red"},
        {"kind": "CharacterSkinProduct", "id": 2, "skinData": "blue", "unlockedIcon": "pics/blue.png"}]})");
    // The first product names no picture, so the path is made from its skin name: "red" gives
    // "previews/red.png". The second asks only for its authored path and does not try a preview
    // after that fails.
    EXPECT_EQ(asked, (std::vector<std::string>{"previews/red.png", "pics/blue.png"}));
    // Both requests fail, but only a path written in the catalogue is reported.
    EXPECT_FALSE(Log::CapturedContains("previews/red.png")) << "no preview captured yet: not an error";
    EXPECT_TRUE(Log::CapturedContains("products[1].unlockedIcon: cannot read pics/blue.png"));
    for (const auto& p : c.database->products) {
        EXPECT_EQ(p->UnlockedIcon(), MysteryPicture());
        // Even a product showing the question mark must have a locked picture.
        EXPECT_NE(p->LockedIcon(), nullptr);
    }
}

TEST_F(StoreCatalogueFileTest, NotJsonOrNoProductsGivesAnEmptyCatalogue) {
    // The database is dereferenced straight away, so it must exist even when the text cannot be
    // parsed.
    EXPECT_TRUE(Parse("{").database->products.empty());
    EXPECT_TRUE(Log::CapturedContains("not valid JSON"));
    EXPECT_TRUE(Parse("{}").database->products.empty());
    EXPECT_TRUE(Log::CapturedContains("products: missing"));
}

TEST_F(StoreCatalogueFileTest, TheShippedCatalogueSellsEverySkinOverTwoPages) {
    // Uses the real files and the real picture reader, so a missing skin or picture in the content
    // directory fails here.
    Log::ClearCaptured();
    const SkinLibrary skins = LoadSkinLibrary(ROLLER_SOURCE_DIR "/content/skins.json");
    const StoreCatalogue c = ReadStoreCatalogue(ROLLER_SOURCE_DIR "/content/store.json", skins);
    // Loading the skins writes to the same log, so only lines tagged [Store] count against the
    // catalogue.
    for (const engine::LogLine& line : Log::Captured())
        EXPECT_EQ(line.text.find("[Store]"), std::string::npos) << line.text;
    std::set<std::string> sold;
    // The pages array is indexed by the product type's numeric value, so it relies on the types
    // being 0 and 1.
    std::set<int> ids, defaults, pages[2];
    for (const auto& p : c.database->products) {
        EXPECT_TRUE(ids.insert(p->id).second) << "id " << p->id << " twice";
        if (p->isDefault) defaults.insert(static_cast<int>(p->type));
        // Placeholders are counted here too, so a page holding nothing else still appears in the
        // set.
        pages[static_cast<int>(p->type)].insert(static_cast<int>(p->page));
        if (auto* ball = dynamic_cast<CharacterSkinProduct*>(p.get())) {
            // A ball product holds the skin but not its name, so the name is found by searching
            // the library for the same skin. Placeholders match neither cast and add nothing to
            // sold.
            for (const auto& s : skins.ballSkins)
                if (s.value == ball->skinData) sold.insert(s.name);
        } else if (auto* env = dynamic_cast<EnvironmentSkinProduct*>(p.get())) {
            sold.insert(env->EnvironmentTemplate());
        }
    }
    // The union of environment and ball skin names; comparing it with sold exposes a skin that no
    // product offers.
    std::set<std::string> every(skins.environments.begin(), skins.environments.end());
    for (const auto& s : skins.ballSkins) every.insert(s.name);
    EXPECT_EQ(sold, every);
    EXPECT_EQ(defaults, (std::set<int>{0, 1})) << "a default of each type";
    EXPECT_EQ(pages[0], (std::set<int>{0, 1})) << "ball skins fill both pages";
    // One count per type: ball skins take two pages, environments one.
    EXPECT_EQ(c.database->GetPagesAmountPerProducts(), (std::vector<int>{2, 1}));
    // Every skin shows its captured preview; only the placeholders show the question mark.
    for (const auto& p : c.database->products)
        EXPECT_EQ(p->UnlockedIcon() == MysteryPicture(), p->IsDummy()) << "product " << p->id;
}

}  // namespace
