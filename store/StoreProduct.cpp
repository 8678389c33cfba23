/*
 * Finds a product's special fields by linear search, the first match deciding.
 */
#include "store/StoreProduct.h"

namespace Zandrel::UI {

void StoreProduct::SetSpecialFieldValue(std::string_view fieldName, std::string value) {
    for (SpecialField& field : specialFields) {
        if (field.name == fieldName) {
            field = SpecialField(std::string(fieldName), std::move(value));
            return;
        }
    }
    specialFields.emplace_back(std::string(fieldName), std::move(value));
}

// A match with an empty value ends the search and gives the default, even if a later field of that
// name has a value.
std::string StoreProduct::GetSpecialFieldValue(std::string_view fieldName, std::string_view defaultValue) const {
    for (const SpecialField& field : specialFields)
        if (field.name == fieldName) return field.value.empty() ? std::string(defaultValue) : field.value;
    return std::string(defaultValue);
}

}  // namespace Zandrel::UI
