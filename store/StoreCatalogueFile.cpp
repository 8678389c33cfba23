/*
 * Turns a JSON catalogue into a database of store products, checking each entry against the usable
 * skins as it goes. Both entry points make a ContentReader, which parses and logs, and hand its
 * document to the same Read. A CatalogueReader then takes the prices first and the products one by
 * one: kind, id, the skin behind it, the common fields and last the pictures. Faults in kind, id
 * or skin drop the product, while later ones only cost the field or swap in a question mark. The
 * reader's problem count is returned with the database.
 */
#include "store/StoreCatalogueFile.h"

#include <algorithm>
#include <map>

#include "engine/render/Texture2D.h"
#include "framework/content/ContentReader.h"
#include "store/CharacterSkinProduct.h"
#include "store/CommingSoonProduct.h"
#include "store/EnvironmentSkinProduct.h"
#include "theme/SkinLibrary.h"

namespace Zandrel::UI {
namespace {

using Json = ContentReader::Json;

constexpr const char* kPrefix = "[Store]";
// Fits in int32_t, whose largest value is 2147483647.
constexpr int32_t kMaxPrice = 1'000'000'000;
// The index of a name is its meaning: ReadProduct branches on 0, 1 and 2 from this table, and
// ReadCommon casts indexes of the three tables below to enums. Reordering a table without its
// branches or enum would change what files mean.
const char* const kKinds[] = {"CharacterSkinProduct", "EnvironmentSkinProduct", "CommingSoonProduct"};
const char* const kPages[] = {"Page1", "Page2"};
const char* const kTypes[] = {"CharacterSkin", "EnvironmentSkin"};
const char* const kBehaviours[] = {"Default", "Dummy"};

// Relative, and never climbing out with "..".
bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Checks whole segments, so "a/../b" is refused at its second segment while "a..b.png" passes.
    // When start equals the size, the last segment is empty and the loop ends after it; substr
    // would throw beyond that.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Serves one document: ids_ fills up as products are accepted and is not cleared. It keeps
// references to the reader, skins and loader, so these must outlive it.
class CatalogueReader {
public:
    CatalogueReader(ContentReader& r, const SkinLibrary& skins, const PictureLoader& pictures)
        : r_(r), skins_(skins), pictures_(pictures) {}

    void Read(const Json& doc, StoreDatabase& out) {
        r_.OnlyKnown(doc, "", {"characterSkinPrice", "environmentSkinPrice", "coinsForAdsAmount", "products"});
        // Missing or unreadable, a price is the documented one: never 0, which would make the store free.
        out.characterSkinPrice = DEFAULT_CHARACTER_SKIN_PRICE;
        out.environmentSkinPrice = DEFAULT_ENVIRONMENT_SKIN_PRICE;
        out.coinsForAdsAmount = DEFAULT_COINS_FOR_ADS_AMOUNT;
        r_.Integer(doc, "", "characterSkinPrice", out.characterSkinPrice, 0, kMaxPrice);
        r_.Integer(doc, "", "environmentSkinPrice", out.environmentSkinPrice, 0, kMaxPrice);
        r_.Integer(doc, "", "coinsForAdsAmount", out.coinsForAdsAmount, 0, kMaxPrice);
        const Json* products = r_.Array(doc, "", "products", true);
        // The prices are already set, so a catalogue without a product list still yields a
        // database with prices.
        if (!products) return;
        r_.ForEachObject(*products, "products", "product", [&](const Json& j, const std::string& where) {
            if (auto product = ReadProduct(j, where)) {
                // Noted only for a product that was accepted: if an entry with id 5 is dropped for
                // its skin, a later entry may still use 5. It must come before the move, which
                // empties `product`.
                ids_[product->id] = where;
                out.products.push_back(std::move(product));
            }
        });
    }

private:
    // Returns nullptr for a product to leave out, with the reason logged. The id is checked before
    // the skin, so a repeated id is reported even when the skin is bad too.
    std::shared_ptr<StoreProduct> ReadProduct(const Json& j, const std::string& where) {
        r_.OnlyKnown(j, where,
                     {"kind", "id", "productName", "displayName", "page", "type", "behaviourType", "isDefault", "specialFields",
                      "unlockedIcon", "lockedIcon", "skinData", "environment", "blockTexture", "rotateOnCreate"});
        const int kind = Kind(j, where);
        if (kind < 0) return nullptr;
        int32_t id = 0;
        if (!j.contains("id") || !r_.Integer(j, where, "id", id, INT32_MIN, INT32_MAX)) {
            r_.Error(ContentReader::Join(where, "id"), "missing or not a whole number; product left out");
            return nullptr;
        }
        if (auto taken = ids_.find(id); taken != ids_.end()) {
            r_.Error(ContentReader::Join(where, "id"),
                     std::to_string(id) + " is the id of " + taken->second + " already; product left out");
            return nullptr;
        }
        std::shared_ptr<StoreProduct> product;
        // Holds the ball skin's or the environment's name, whichever the kind needs. It stays
        // empty for a placeholder, which tells ReadPictures that there is no preview to look for.
        std::string skin;
        if (kind == 0) {
            auto ball = std::make_shared<CharacterSkinProduct>();
            if (!RequiredName(j, where, "skinData", skin)) return nullptr;
            ball->skinData = skins_.FindBallSkin(skin);
            if (!ball->skinData) {
                r_.Error(ContentReader::Join(where, "skinData"), "no usable ball skin \"" + skin + "\"; product left out");
                return nullptr;
            }
            product = ball;
        } else if (kind == 1) {
            auto environment = std::make_shared<EnvironmentSkinProduct>();
            if (!RequiredName(j, where, "environment", skin)) return nullptr;
            if (!skins_.HasEnvironment(skin)) {
                r_.Error(ContentReader::Join(where, "environment"),
                         "no usable environment \"" + skin + "\"; product left out");
                return nullptr;
            }
            environment->environmentTemplate = skin;
            r_.Flag(j, where, "rotateOnCreate", environment->rotateOnCreate);
            std::string texture;
            if (r_.String(j, where, "blockTexture", texture))
                environment->blockTexture = Picture(ContentReader::Join(where, "blockTexture"), texture);
            product = environment;
        } else {
            product = std::make_shared<CommingSoonProduct>();
        }
        product->id = id;
        // Needs a constructed product, since the page, type and behaviour it already has serve as
        // the starting values.
        ReadCommon(j, where, kind, *product);
        ReadPictures(j, where, skin, *product);
        return product;
    }

    // The index of the product's kind in kKinds, or -1 (logged).
    int Kind(const Json& j, const std::string& where) {
        const std::string at = ContentReader::Join(where, "kind");
        if (!j.contains("kind")) {
            r_.Error(at, "missing; product left out");
            return -1;
        }
        std::string kinds;
        for (size_t i = 0; i < std::size(kKinds); ++i) {
            // A kind that is not a string equals none of the names, so it ends in the error below,
            // which quotes it as JSON.
            if (j["kind"] == kKinds[i]) return static_cast<int>(i);
            kinds += std::string(i ? ", " : "") + kKinds[i];
        }
        r_.Error(at, j["kind"].dump() + " is none of " + kinds + "; product left out");
        return -1;
    }

    bool RequiredName(const Json& j, const std::string& where, const char* key, std::string& out) {
        if (!j.contains(key) || !r_.String(j, where, key, out)) {
            r_.Error(ContentReader::Join(where, key), "missing; product left out");
            return false;
        }
        return true;
    }

    // Choice works on an int, so each enum is copied out, offered to it and cast back. Starting
    // from the product's own value lets an entry omit the field.
    void ReadCommon(const Json& j, const std::string& where, int kind, StoreProduct& product) {
        r_.String(j, where, "productName", product.productName);
        r_.String(j, where, "displayName", product.displayName);
        r_.Flag(j, where, "isDefault", product.isDefault);
        int page = static_cast<int>(product.page);
        r_.Choice(j, where, "page", page, kPages);
        product.page = static_cast<StorePageName>(page);
        int behaviour = static_cast<int>(product.behaviourType);
        r_.Choice(j, where, "behaviourType", behaviour, kBehaviours);
        product.behaviourType = static_cast<BehaviourType>(behaviour);
        int type = static_cast<int>(product.type);
        r_.Choice(j, where, "type", type, kTypes);
        // Only a placeholder takes its type from the entry. An EnvironmentSkinProduct with "type":
        // "CharacterSkin" is logged and stays an environment skin; with no "type" the two values
        // are equal and nothing is logged.
        if (kind == 2) {
            product.type = static_cast<StoreProductType>(type);
        } else if (type != static_cast<int>(product.type)) {
            // A ball skin on the environment tab would fill the wrong slot.
            r_.Error(ContentReader::Join(where, "type"),
                     std::string("a ") + kKinds[kind] + " is of type " + kTypes[static_cast<int>(product.type)] +
                         "; ignored");
        }
        if (const Json* fields = r_.Array(j, where, "specialFields", false)) {
            r_.ForEachObject(*fields, ContentReader::Join(where, "specialFields"), "field",
                             [&](const Json& f, const std::string& at) {
                                 r_.OnlyKnown(f, at, {"name", "value"});
                                 std::string name, value;
                                 if (!r_.String(f, at, "name", name) || name.empty()) {
                                     r_.Error(ContentReader::Join(at, "name"), "missing or empty; field left out");
                                     return;
                                 }
                                 // The result is not checked: a field with a name but no value is
                                 // still stored.
                                 r_.String(f, at, "value", value);
                                 product.SetSpecialFieldValue(name, std::move(value));
                             });
        }
    }

    // The unlocked picture must be settled first, because the locked one may be derived from it.
    void ReadPictures(const Json& j, const std::string& where, const std::string& skin, StoreProduct& product) {
        std::string unlocked;
        if (r_.String(j, where, "unlockedIcon", unlocked)) {
            product.unlockedIcon = Picture(ContentReader::Join(where, "unlockedIcon"), unlocked);
        } else if (!skin.empty()) {
            // The skin's captured preview, when there is one.
            std::string error;
            // The error text is dropped on purpose: a skin without a captured preview is normal,
            // unlike an authored path that fails in Picture. An empty loader is tested for because
            // calling an empty std::function throws.
            product.unlockedIcon = pictures_ ? pictures_("previews/" + skin + ".png", error) : nullptr;
        }
        // Catches a placeholder without an icon as well as a missing preview. LockedPictureOf
        // reads the picture's size, so it must not get nullptr.
        if (!product.unlockedIcon) product.unlockedIcon = MysteryPicture();
        std::string locked;
        if (r_.String(j, where, "lockedIcon", locked))
            product.lockedIcon = Picture(ContentReader::Join(where, "lockedIcon"), locked);
        else
            product.lockedIcon = LockedPictureOf(product.unlockedIcon);
    }

    // Never nullptr: a picture that cannot be read shows the question mark.
    ProductPicture Picture(const std::string& where, const std::string& path) {
        // Comes before the loader, so a refused path is not opened.
        if (!IsContentPath(path)) {
            r_.Warning(where, "\"" + path + "\" is not a path under the content directory; a question mark is shown");
            return MysteryPicture();
        }
        std::string error;
        ProductPicture picture = pictures_ ? pictures_(path, error) : nullptr;
        if (picture) return picture;
        // Prefers the loader's own message; with no loader the text is empty and the path is named
        // instead.
        r_.Warning(where, (error.empty() ? "cannot read " + path : error) + "; a question mark is shown");
        return MysteryPicture();
    }

    ContentReader& r_;
    const SkinLibrary& skins_;
    const PictureLoader& pictures_;
    std::map<int32_t, std::string> ids_;  // id -> the entry that has it
};

// Without a document the database stays as it was constructed. The problem count is copied last,
// so it covers both parsing and reading.
StoreCatalogue Read(ContentReader& r, const std::optional<Json>& doc, const SkinLibrary& skins,
                    const PictureLoader& pictures) {
    StoreCatalogue out;
    if (doc) CatalogueReader(r, skins, pictures).Read(*doc, *out.database);
    out.problems = r.problems;
    return out;
}

// "content/store.json" gives "content" and "store.json" gives ".". For "/store.json" the result is
// empty, which still works because the loader adds the slash.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

StoreCatalogue ParseStoreCatalogue(std::string_view text, const std::string& fileName, const SkinLibrary& skins,
                                   const PictureLoader& pictures) {
    ContentReader r(kPrefix, fileName);
    return Read(r, r.ParseDocument(text), skins, pictures);
}

StoreCatalogue ReadStoreCatalogue(const std::string& path, const SkinLibrary& skins) {
    ContentReader r(kPrefix, path);
    // The temporary loader lives until Read returns, long enough for the reference that
    // CatalogueReader keeps. Its cache goes with it, while the products hold their own pictures.
    return Read(r, r.ReadDocument(), skins, PngPictureLoader(DirectoryOf(path)));
}

}  // namespace Zandrel::UI
