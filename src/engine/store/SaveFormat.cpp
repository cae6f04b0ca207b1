#include "engine/store/SaveFormat.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/FloatBits.h"
#include "engine/host/Calendar.h"

namespace engine {
namespace {

// Written ordered, so that the format and version come first in the file. Read into the sorted
// kind, whose objects take a key in logarithmic time where the ordered kind's take linear time:
// the values land in sorted maps either way.
using json = nlohmann::ordered_json;
using read_json = nlohmann::json;

constexpr std::string_view kFormatName = "arrowfall save";

// A broken entry: caught by DecodeSave, which refuses the whole file.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- floats

json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // The shortest decimal for a float can, in rare cases, land on a tie once read as a double;
  // then the exact double is written instead.
  const double shortest = std::strtod(fmt::format("{}", f).c_str(), nullptr);
  const bool exact = FloatBits(static_cast<float>(shortest)) == FloatBits(f);
  return exact ? shortest : static_cast<double>(f);
}

float FloatFromJson(const read_json& j) {
  if (j.is_number()) return static_cast<float>(j.get<double>());
  if (j == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (j == "inf") return std::numeric_limits<float>::infinity();
  if (j == "-inf") return -std::numeric_limits<float>::infinity();
  throw FormatError("a float must be a number, \"inf\", \"-inf\" or \"nan\"");
}

// ---- dates

DateTime DateFromText(const std::string& text) {
  const std::optional<DateTime> date = ParseDateTime(text);
  if (!date) throw FormatError("a date must read YYYY-MM-DDTHH:MM:SS, got \"" + text + "\"");
  return *date;
}

// ---- ints

int32_t IntFromJson(const read_json& j) {
  if (!j.is_number_integer()) throw FormatError("an int must be a whole number");
  const auto wide = j.get<int64_t>();
  if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    throw FormatError("an int is out of range");
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
    throw FormatError("an int is out of the 32-bit range");
  return static_cast<int32_t>(wide);
}

// ---- values

template <class... Fns>
struct Overload : Fns... {
  using Fns::operator()...;
};
template <class... Fns>
Overload(Fns...) -> Overload<Fns...>;

json Entry(const SaveValue& value);

// Keys come from sorted maps, so each is new: appended without the ordered object's linear search,
// which would make writing many keys quadratic.
template <class Map, class ToJson>
json ObjectOf(const Map& map, ToJson toJson) {
  json object = json::object();
  json::object_t& members = object.get_ref<json::object_t&>();
  members.reserve(map.size());
  for (const auto& [key, value] : map) members.emplace_back(key, toJson(value));
  return object;
}

json ScalarEntry(const SaveScalar& scalar) {
  return std::visit([](const auto& v) { return Entry(SaveValue(v)); }, scalar);
}

json Payload(const SaveValue& value) {
  return std::visit(Overload{
                        [](int32_t v) { return json(v); },
                        [](bool v) { return json(v); },
                        [](float v) { return FloatToJson(v); },
                        [](const std::string& v) { return json(v); },
                        [](const DateTime& v) { return json(FormatDateTime(v)); },
                        [](const std::vector<int32_t>& v) { return json(v); },
                        [](const std::vector<bool>& v) {
                          json list = json::array();
                          for (bool b : v) list.push_back(b);
                          return list;
                        },
                        [](const SaveDict& v) { return ObjectOf(v, ScalarEntry); },
                    },
                    value);
}

json Entry(const SaveValue& value) { return json{{SaveTypeName(value), Payload(value)}}; }

const read_json& ExpectArray(const read_json& j) {
  if (!j.is_array()) throw FormatError("a list must be an array");
  return j;
}

SaveScalar ScalarFromEntry(const read_json& entry);

SaveValue ValueFromEntry(const read_json& entry) {
  if (!entry.is_object() || entry.size() != 1) throw FormatError("a value must be an object of one typed entry");
  const std::string& type = entry.begin().key();
  const read_json& v = entry.begin().value();
  if (type == "int") return IntFromJson(v);
  if (type == "bool") {
    if (!v.is_boolean()) throw FormatError("a bool must be true or false");
    return v.get<bool>();
  }
  if (type == "float") return FloatFromJson(v);
  if (type == "string") {
    if (!v.is_string()) throw FormatError("a string must be a JSON string");
    return v.get<std::string>();
  }
  if (type == "date") {
    if (!v.is_string()) throw FormatError("a date must be a string");
    return DateFromText(v.get<std::string>());
  }
  if (type == "int list") {
    std::vector<int32_t> list;
    for (const read_json& item : ExpectArray(v)) list.push_back(IntFromJson(item));
    return list;
  }
  if (type == "bool list") {
    std::vector<bool> list;
    for (const read_json& item : ExpectArray(v)) {
      if (!item.is_boolean()) throw FormatError("a bool list holds only true and false");
      list.push_back(item.get<bool>());
    }
    return list;
  }
  if (type == "dict") {
    if (!v.is_object()) throw FormatError("a dict must be an object");
    SaveDict dict;
    for (auto it = v.begin(); it != v.end(); ++it) dict.emplace(it.key(), ScalarFromEntry(it.value()));
    return dict;
  }
  throw FormatError("unknown value type \"" + type + "\"");
}

bool IsScalarType(std::string_view type) {
  return type == "int" || type == "bool" || type == "float" || type == "string" || type == "date";
}

SaveScalar ScalarFromEntry(const read_json& entry) {
  // Checked before the entry is read, so that a dict never reads another dict inside it.
  if (entry.is_object() && entry.size() == 1 && !IsScalarType(entry.begin().key()))
    throw FormatError("a dict holds only scalars");
  SaveValue value = ValueFromEntry(entry);
  return std::visit(Overload{
                        [](int32_t v) -> SaveScalar { return v; },
                        [](bool v) -> SaveScalar { return v; },
                        [](float v) -> SaveScalar { return v; },
                        [](std::string& v) -> SaveScalar { return std::move(v); },
                        [](DateTime v) -> SaveScalar { return v; },
                        [](auto&) -> SaveScalar { throw FormatError("a dict holds only scalars"); },
                    },
                    value);
}

// One pass over the text before it is parsed: the first array or object deeper than a save ever
// nests refuses the file. (The parser's own callback could say so too, but it rescans an object
// at the end of each member, which makes a save of many keys quadratic.)
void RefuseDeepNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxSaveDepth) throw FormatError(fmt::format("nested deeper than {} levels", kMaxSaveDepth));
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

}  // namespace

constexpr int kIndent = 1;
constexpr char kIndentChar = ' ';

std::string Dump(const json& j, int indent = kIndent) { return j.dump(indent, kIndentChar, false, json::error_handler_t::replace); }

std::string EncodeSave(const SaveValues& values) {
  const json doc{{"format", kFormatName}, {"version", kSaveFormatVersion}, {"values", ObjectOf(values, Entry)}};
  return Dump(doc) + "\n";
}

// ---- the writer: the document EncodeSave dumps, put together from its pieces

namespace {

// A save's values sit two levels into the document.
constexpr std::string_view kMemberIndent = "  ";

// `text`, dumped at the top level, moved in to the members' depth.
void AppendIndented(std::string& out, std::string_view text) {
  for (char c : text) {
    out += c;
    if (c == '\n') out += kMemberIndent;
  }
}

template <class T>
void AppendNumber(std::string& out, T value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

SaveWriter::SaveWriter() {
  head_ = "{\n \"format\": " + Dump(json(kFormatName)) + ",\n \"version\": ";
  AppendNumber(head_, kSaveFormatVersion);
  head_ += ",\n \"values\": ";
}

// A whole number or a bool is written here as the dump writes it, into the member's own buffer;
// the other kinds go through the dump.
void SaveWriter::EncodeValue(Member& member, const SaveValue& value) {
  member.value = value;
  std::string& out = member.text;
  out.clear();
  if (const auto* i = std::get_if<int32_t>(&value)) {
    out.append("{\n   \"").append(SaveTypeName(value)).append("\": ");
    AppendNumber(out, *i);
    out.append("\n  }");
  } else if (const auto* b = std::get_if<bool>(&value)) {
    out.append("{\n   \"").append(SaveTypeName(value)).append("\": ").append(*b ? "true" : "false").append("\n  }");
  } else {
    AppendIndented(out, Dump(Entry(value)));
  }
}

const std::string& SaveWriter::Encode(const SaveValues& values) {
  for (auto it = members_.begin(); it != members_.end();)
    it = values.find(it->first) == values.end() ? members_.erase(it) : std::next(it);
  text_.clear();
  text_ += head_;
  if (values.empty()) text_ += "{}";
  else text_ += "{\n";
  bool first = true;
  for (const auto& [tag, value] : values) {
    auto found = members_.find(tag);
    if (found == members_.end()) {
      found = members_.emplace(tag, Member{.key = std::string(kMemberIndent) + Dump(json(tag)) + ": "}).first;
      EncodeValue(found->second, value);
    } else if (!SameSaveValue(found->second.value, value)) {
      EncodeValue(found->second, value);
    }
    if (!first) text_ += ",\n";
    first = false;
    text_ += found->second.key;
    text_ += found->second.text;
  }
  if (!values.empty()) text_ += "\n }";
  text_ += "\n}\n";
  return text_;
}

DecodedSave DecodeSave(std::string_view text) {
  DecodedSave out;
  try {
    if (text.size() > kMaxSaveBytes)
      throw FormatError(fmt::format("{} bytes, more than a save can hold ({})", text.size(), kMaxSaveBytes));
    RefuseDeepNesting(text);
    const read_json doc = read_json::parse(text);
    if (!doc.is_object() || doc.value("format", "") != kFormatName) throw FormatError("not an Arrowfall save");
    const read_json& version = doc.at("version");
    if (!version.is_number_integer()) throw FormatError("the version must be a number");
    if (version.get<int>() > kSaveFormatVersion)
      throw FormatError(fmt::format("written by a newer version of the game (format {})", version.get<int>()));
    const read_json& values = doc.at("values");
    if (!values.is_object()) throw FormatError("\"values\" must be an object");
    for (auto it = values.begin(); it != values.end(); ++it) {
      try {
        out.values.emplace(it.key(), ValueFromEntry(it.value()));
      } catch (const FormatError& e) {
        throw FormatError("value \"" + it.key() + "\": " + e.what());
      }
    }
    // What loads must be writable again: the game's own layout may be longer than the file's.
    if (const size_t written = EncodeSave(out.values).size(); written > kMaxSaveBytes)
      throw FormatError(fmt::format("{} bytes once written, more than a save can hold ({})", written, kMaxSaveBytes));
    out.ok = true;
  } catch (const std::exception& e) {
    out.values.clear();
    out.error = e.what();
  }
  return out;
}

}  // namespace engine
