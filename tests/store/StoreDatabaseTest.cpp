// The catalogue's lists: prices, pages per tab, products by page and the
// random draw of a locked product.
#include <set>

#include "engine/core/Random.h"
#include "tests/store/StoreFixture.h"

namespace storetest {
namespace {

// Checks the catalogue's list queries on databases built from literal specs, then the random draw
// through a running controller. The lists follow from the products alone and need no scene. The
// draw depends on what is owned, so its test launches a controller and unlocks products until none
// is left to draw.
constexpr auto P1 = StorePageName::Page1;
constexpr auto P2 = StorePageName::Page2;

std::vector<int> Ids(const std::vector<StoreProduct*>& products) {
    std::vector<int> ids;
    for (const StoreProduct* p : products) ids.push_back(p->id);
    return ids;
}

TEST(StoreDatabaseTest, PricesGoByTypeAndAnyOtherTypeValueIsAnEnvironment) {
    // Prices belong to the database and not to its products, so an empty catalogue will do; the
    // helper sets 200 and 400.
    auto db = Catalogue({});
    EXPECT_EQ(db->GetProductPrice(kBall), 200);
    EXPECT_EQ(db->GetProductPrice(kEnvironment), 400);
    EXPECT_EQ(db->GetProductPrice(static_cast<StoreProductType>(7)), 400);
}

TEST(StoreDatabaseTest, PagesPerTypeCountThePagesHoldingOneOfItsProducts) {
    struct Case {
        const char* name;
        std::vector<ProductSpec> products;
        std::vector<int> pages;
    };
    // Expected pages are ball skins first, then environments. In the first case balls sit on two
    // pages and the environment on one, giving {2, 1}: pages are counted, not page numbers.
    const Case cases[] = {
        {"ball skins on both pages, environments on Page2 only",
         {{1, kBall, true, P1}, {2, kBall, false, P2}, {3, kEnvironment, false, P2}}, {2, 1}},
        {"no environment skins", {{1, kBall, true, P1}, {2, kBall, false, P2}}, {2, 0}},
        {"placeholders count", {{1, kBall, true, P1}, {2, kEnvironment, false, P1, true}}, {1, 1}},
        {"an empty catalogue", {}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Catalogue(c.products)->GetPagesAmountPerProducts(), c.pages) << c.name;
}

TEST(StoreDatabaseTest, ProductsByPageKeepCatalogueOrderAndTheDictionaryHoldsBothPages) {
    // The ids are out of order on purpose: Page1 must list 1, 9, 3, which sorting by id or by type
    // would change.
    auto db = Catalogue({{5, kBall, false, P2}, {1, kBall, true, P1}, {9, kEnvironment, false, P1}, {3, kBall, false, P1}});
    EXPECT_EQ(Ids(db->GetProductsByPage(P1, kBall)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(db->GetAllProductsByPage(P1)), (std::vector<int>{1, 9, 3}));
    const auto environments = db->GetProductsByPageDictionary(kEnvironment);
    ASSERT_EQ(environments.size(), 2u);
    EXPECT_EQ(Ids(environments.at(P1)), (std::vector<int>{9}));
    // A page without a match still has its entry, with an empty list; `at` would throw if the key
    // were absent.
    EXPECT_TRUE(environments.at(P2).empty());
    EXPECT_EQ(db->GetDefaultSkinsIDs(), (std::vector<int>{1}));
}

class RandomLockedTest : public StoreFixture {};

TEST_F(RandomLockedTest, DrawsOnlyLockedRealProductsOfEitherType) {
    Launch(Catalogue({{1, kBall, true}, {2, kBall}, {3, kEnvironment}, {4, kBall, false, P1, true}}));
    engine::Random::InitState(11);
    std::set<int> drawn;
    // With two candidates, 200 draws make it practically certain that both turn up, and the fixed
    // seed keeps the run repeatable.
    for (int i = 0; i < 200; ++i) drawn.insert(StoreController::GetRandomLockedProduct()->id);
    EXPECT_EQ(drawn, (std::set<int>{2, 3})) << "never the owned default, never the placeholder";

    StoreController::UnlockProduct(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(StoreController::GetRandomLockedProduct()->id, 2);
    StoreController::UnlockProduct(2);
    // 4 is still not owned, but a placeholder is no candidate, so callers must expect null here.
    EXPECT_EQ(StoreController::GetRandomLockedProduct(), nullptr) << "everything real is owned";
}

}  // namespace
}  // namespace storetest
