#pragma once
// Reads the store catalogue (content/store.json) into a StoreDatabase over
// the usable skins. Every problem is one log line naming the file, the
// entry and the field; a bad product is left out and reading carries on.
//
//   {
//     "characterSkinPrice": 30, "environmentSkinPrice": 60, "coinsForAdsAmount": 15,
//     "products": [
//       {"kind": "CharacterSkinProduct", "id": 1, "productName": "Classic",
//        "skinData": "classic", "page": "Page1", "isDefault": true},
//       {"kind": "EnvironmentSkinProduct", "id": 101, "productName": "Meadow",
//        "environment": "meadow", "rotateOnCreate": false},
//       {"kind": "CommingSoonProduct", "id": 201, "type": "EnvironmentSkin"}
//     ]
//   }
//
// Product fields (all but "kind" and "id" optional): "productName",
// "displayName" (the key of the name shown, in content/strings), "page"
// (Page1, Page2), "type" (CharacterSkin, EnvironmentSkin; a skin product's
// type follows its kind), "behaviourType" (Default, Dummy), "isDefault",
// "specialFields" ([{"name", "value"}]), "unlockedIcon" and "lockedIcon"
// (PNG paths under the content directory), "blockTexture" (a PNG path).
// A skin product's "skinData" or "environment" names a skin of the skins
// file. Pictures: "unlockedIcon" defaults to the skin's captured preview
// "previews/<skin name>.png" (a question mark while there is none) and
// "lockedIcon" to a dark grey shadow of it; an authored picture that cannot be
// read is a warning and shows a question mark. Ids are unique across the
// catalogue. The prices and the advert's coins, when missing or not a whole
// number from 0 to 1000000000, are the defaults below (a price of 0 would
// give every skin away).

#include <memory>
#include <string>
#include <string_view>

#include "store/ProductPictures.h"
#include "store/StoreDatabase.h"

class SkinLibrary;

namespace Zandrel::UI {

inline constexpr int DEFAULT_CHARACTER_SKIN_PRICE = 30;
inline constexpr int DEFAULT_ENVIRONMENT_SKIN_PRICE = 60;
inline constexpr int DEFAULT_COINS_FOR_ADS_AMOUNT = 15;

struct StoreCatalogue {
    std::shared_ptr<StoreDatabase> database = std::make_shared<StoreDatabase>();
    int problems = 0;  // lines logged
};

// `fileName` names the file in log lines ("[Store]: FILE: WHERE: WHAT").
StoreCatalogue ParseStoreCatalogue(std::string_view text, const std::string& fileName, const SkinLibrary& skins,
                                   const PictureLoader& pictures);
// Pictures are read relative to the file's directory.
StoreCatalogue ReadStoreCatalogue(const std::string& path, const SkinLibrary& skins);

}  // namespace Zandrel::UI
