/*
 * Converts records and keyed lists to JSON text and back, driven by the member names in
 * SaveLayout. Write and Read choose a branch by type at compile time and call themselves for
 * members and elements, so a nested record needs nothing but its own Members overload. Writing
 * takes what it is given, while reading checks types and clamps numbers before a value reaches a
 * record. The two public templates add or remove the named array around a list.
 */
#include "core/save/SaveJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/KeyedList.h"
#include "core/save/SaveLayout.h"

namespace quillory {
namespace {

using Json = nlohmann::json;

constexpr double kLargestReal = 1e6;  ///< Beyond any place, price or time of the game, and safe to compute with.
constexpr double kLargestInteger = 1e9;

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

// The highest value that an enum may load as. An enum without its own specialisation gets value 0
// here, so each number saved for it would load as 0; one that gains a later enumerator needs this
// moved along.
template <class T>
constexpr T kLastOf{};
template <>
constexpr GuardState kLastOf<GuardState> = GuardState::ShortRound;
template <>
constexpr ProgressionObjectiveType kLastOf<ProgressionObjectiveType> = ProgressionObjectiveType::none;

// Takes its argument by value for two reasons: Members wants a reference that is not const, and T
// is deduced without const, which the type tests below rely on.
template <class T>
Json Write(T value) {
  if constexpr (std::is_same_v<T, float>) {
    return std::isfinite(value) ? value : 0;  // JSON has no word for the others.
  } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
    // Enums come this way too and are saved as their number, so reordering enumerators changes
    // what old saves mean.
    return value;
  } else if constexpr (kIsVector<T>) {
    Json array = Json::array();
    // Cast, for a vector<bool> gives proxies.
    for (auto&& element : value) array.push_back(Write(static_cast<const typename T::value_type&>(element)));
    return array;
  } else {
    Json object;
    SaveLayout::Members(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

void Require(bool isRightType, std::string_view name) {
  if (!isRightType) throw SaveLayoutError(fmt::format("{} is of the wrong type", name));
}

// Clamps while still a double, because casting a number outside an int's range is undefined. For
// an int, 5e12 becomes 1000000000, and 3.7 passes the clamp and is cut to 3.
double ReadNumber(const Json& json, std::string_view name, double lowest, double highest) {
  Require(json.is_number(), name);
  return std::clamp(json.get<double>(), lowest, highest);
}

// Declared ahead because ReadRecord and Read call each other.
template <class T>
T Read(const Json& json, std::string_view name);

template <class Record>
Record ReadRecord(const Json& json, std::string_view name) {
  Require(json.is_object(), name);
  Record record{};
  SaveLayout::Members(record, [&]<class T>(const char* memberName, T& member) {
    // Only an absent member keeps its default. One that is present as null goes to Read and is
    // refused as the wrong type.
    if (json.contains(memberName)) member = Read<T>(json.at(memberName), memberName);
  });
  return record;
}

template <class T>
T Read(const Json& json, std::string_view name) {
  if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(ReadNumber(json, name, -kLargestInteger, kLargestInteger));
  } else if constexpr (std::is_same_v<T, float>) {
    return static_cast<float>(ReadNumber(json, name, -kLargestReal, kLargestReal));
  } else if constexpr (std::is_enum_v<T>) {
    // A number above the last enumerator becomes the last one and a negative one becomes 0, so no
    // value outside that range reaches a switch.
    return static_cast<T>(static_cast<int>(ReadNumber(json, name, 0, static_cast<int>(kLastOf<T>))));
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    // Compares with the JSON type of a default T, so a bool must be true or false; 0 and 1 are
    // refused.
    Require(json.type() == Json(T{}).type(), name);
    return json.get<T>();
  } else if constexpr (std::is_same_v<T, Quat>) {
    // Brings a rotation back to unit length: x, y, z of 0 with w of 2 gives w of 1. GLM answers a
    // rotation of zero length with the identity, so no division by zero gets through.
    return glm::normalize(ReadRecord<Quat>(json, name));
  } else if constexpr (kIsVector<T>) {
    Require(json.is_array(), name);
    T elements;
    // One bad element throws out of the whole read, so a list loads complete or not at all.
    // Elements have no name of their own, and errors carry the array's.
    for (const Json& element : json) elements.push_back(Read<typename T::value_type>(element, name));
    return elements;
  } else {
    return ReadRecord<T>(json, name);
  }
}

// Takes the record type from the second half of the list's pair, so a plain vector cannot be the
// content of a file.
template <class List>
constexpr const char* kArrayName = SaveLayout::kList<typename List::value_type::second_type>.array;

}  // namespace

template <class Content>
std::string ToSaveJson(const Content& content) {
  Json json = Write(content);
  // A list is wrapped in an object under its array name. An empty one becomes an object with an
  // empty array, which FromSaveJson accepts, where a missing array would be an error.
  if constexpr (kIsVector<Content>) json = Json::object({{kArrayName<Content>, std::move(json)}});
  // No indentation, and UTF-8 stays as it is. With `replace`, bad UTF-8 in a string turns into the
  // replacement character; the default handler would throw and break the promise that saving does
  // not.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Content>
Content FromSaveJson(std::string_view text) {
  // Malformed text throws the library's own exception, not SaveLayoutError, which is how SaveFile
  // tells the two apart.
  const Json json = Json::parse(text);
  if constexpr (kIsVector<Content>) {
    constexpr const char* kName = kArrayName<Content>;
    // Also catches a root that is not an object, for which `contains` answers false.
    if (!json.contains(kName)) throw SaveLayoutError(fmt::format("{} is missing", kName));
    return Read<Content>(json.at(kName), kName);
  } else {
    return Read<Content>(json, "the record");
  }
}

// The templates are defined in this source file, so each content type used elsewhere must be
// listed both here and among the readers below, or the program will not link.
template std::string ToSaveJson(const KeyedList<ItemSaveData>&);
template std::string ToSaveJson(const KeyedList<InventorySaveData>&);
template std::string ToSaveJson(const KeyedList<TableSaveData>&);
template std::string ToSaveJson(const KeyedList<DecorData>&);
template std::string ToSaveJson(const KeyedList<FurnitureData>&);
template std::string ToSaveJson(const KeyedList<ProgressionObjectiveType>&);
template std::string ToSaveJson(const GuardData&);
template std::string ToSaveJson(const StoreInteriorData&);
template std::string ToSaveJson(const LicenseData&);

template KeyedList<ItemSaveData> FromSaveJson(std::string_view);
template KeyedList<InventorySaveData> FromSaveJson(std::string_view);
template KeyedList<TableSaveData> FromSaveJson(std::string_view);
template KeyedList<DecorData> FromSaveJson(std::string_view);
template KeyedList<FurnitureData> FromSaveJson(std::string_view);
template KeyedList<ProgressionObjectiveType> FromSaveJson(std::string_view);
template GuardData FromSaveJson(std::string_view);
template StoreInteriorData FromSaveJson(std::string_view);
template LicenseData FromSaveJson(std::string_view);

}  // namespace quillory
