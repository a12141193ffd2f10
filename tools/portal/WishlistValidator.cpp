/*
 * Parses the upload's JSON text and checks it from the top down: each wishlist, its rows, then
 * each row's images, with small predicates tied to member names in tables. The first mismatch
 * throws, so the caller gets either every wishlist or none. Members the tables do not name are let
 * through and stay in the JSON returned.
 */
#include "WishlistValidator.h"

#include "ApiError.h"

#include <cctype>
#include <functional>

namespace portal {

namespace {

constexpr std::int64_t maxQuantity = 999'999'999;

using Json = nlohmann::ordered_json;
using Check = std::function<bool(const Json&)>;

// These checks are named objects because the tables passed to require hold their addresses.
const Check text = [](const Json& value) { return value.is_string(); };
const Check textOrNull = [](const Json& value) { return value.is_string() || value.is_null(); };
const Check boolean = [](const Json& value) { return value.is_boolean(); };
const Check booleanOrNull = [](const Json& value) { return value.is_boolean() || value.is_null(); };
const Check integer = [](const Json& value) { return value.is_number_integer(); };
// A value written as 2.0 parses as floating point and is refused. An unsigned value beyond the
// int64 range turns negative in the conversion, so the lower bound refuses it.
const Check quantityOrNull = [](const Json& value) {
    return value.is_null()
        || (value.is_number_integer() && value.get<std::int64_t>() >= 0
            && value.get<std::int64_t>() <= maxQuantity);
};

// "2024-05-03 14:22:07.123": local date-time with milliseconds and no zone.
const Check localDateTime = [](const Json& value) {
    if (!value.is_string()) {
        return false;
    }
    const std::string& textValue = value.get_ref<const std::string&>();
    // Each d stands for one digit and every other character for itself. Only the shape is
    // compared, not whether a month or an hour is in range.
    static constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd.ddd";
    if (textValue.size() != pattern.size()) {
        return false;
    }
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        // Without the cast, bytes of non-ASCII text could be negative, for which std::isdigit is
        // undefined.
        const bool digit = std::isdigit(static_cast<unsigned char>(textValue[index])) != 0;
        if (pattern[index] == 'd' ? !digit : textValue[index] != pattern[index]) {
            return false;
        }
    }
    return true;
};

// An absent member fails even where null is allowed: the OrNull checks accept a null value, not a
// missing name.
void require(const Json& object, std::initializer_list<std::pair<const char*, const Check*>> members)
{
    if (!object.is_object()) {
        throw ApiError::invalidParams();
    }
    for (const auto& [name, check] : members) {
        const auto found = object.find(name);
        if (found == object.end() || !(*check)(*found)) {
            throw ApiError::invalidParams();
        }
    }
}

// Callers run require on the same value first, which ensures that it is an object. An empty array
// passes.
void requireArray(const Json& object, const char* name, const std::function<void(const Json&)>& each)
{
    const auto found = object.find(name);
    if (found == object.end() || !found->is_array()) {
        throw ApiError::invalidParams();
    }
    for (const Json& element : *found) {
        each(element);
    }
}

void validateImage(const Json& image)
{
    require(image, { { "id", &integer }, { "photoName", &textOrNull }, { "photoSynced", &booleanOrNull } });
}

void validateRow(const Json& row)
{
    require(row,
        { { "id", &integer }, { "uuidRow", &textOrNull }, { "itemCode", &textOrNull },
            { "itemName", &textOrNull }, { "itemQuantity", &quantityOrNull },
            { "productGroupCode", &textOrNull }, { "productGroupName", &textOrNull },
            { "isCustom", &booleanOrNull } });
    requireArray(row, "wishlistImages", validateImage);
}

} // namespace

// Expects groups of 8, 4, 4, 4 and 12 hex digits in either case, which puts the hyphens at indexes
// 8, 13, 18 and 23. Version and variant digits are not looked at.
bool WishlistValidator::isUuid(const std::string& value)
{
    if (value.size() != 36) {
        return false;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
        const bool hyphenPlace = index == 8 || index == 13 || index == 18 || index == 23;
        if (hyphenPlace ? value[index] != '-'
                        : std::isxdigit(static_cast<unsigned char>(value[index])) == 0) {
            return false;
        }
    }
    return true;
}

// An empty array is valid and gives an empty result.
std::vector<UploadedWishlist> WishlistValidator::validate(const std::string& dataText)
{
    Json data;
    try {
        data = Json::parse(dataText);
    } catch (const Json::parse_error&) {
        throw ApiError::invalidParams();
    }
    if (!data.is_array()) {
        throw ApiError::invalidParams();
    }
    std::vector<UploadedWishlist> wishlists;
    for (Json& wishlist : data) {
        require(wishlist,
            { { "id", &integer }, { "uuid", &text }, { "name", &text }, { "createdAt", &localDateTime },
                { "closed", &boolean }, { "synced", &boolean }, { "newsUuid", &textOrNull },
                { "note", &textOrNull } });
        requireArray(wishlist, "wishlistItems", validateRow);
        const std::string uuid = wishlist["uuid"].get<std::string>();
        if (!isUuid(uuid)) {
            throw ApiError::invalidParams();
        }
        // The uuid was copied out beforehand because the move takes the wishlist's content out of
        // data, which is not read again.
        wishlists.push_back({ uuid, std::move(wishlist) });
    }
    return wishlists;
}

} // namespace portal
