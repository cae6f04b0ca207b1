/*
 * Decides whether an Accept-Encoding header takes a given coding. AcceptsCoding splits the header
 * at commas and has Quality read each element's parameters; the coding's own entry and "*" are
 * weighed only once the whole list is read, so their order does not matter.
 */
#include "rooms/server/ContentCoding.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "rooms/server/HeaderLists.h"

namespace rooms::server {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The q parameter of one element's parameters ("q=0.5"), 1 when absent. A malformed value counts
// as zero: a client that cannot say what it takes is given the plain file.
double Quality(std::string_view parameters) {
  std::optional<double> quality;
  ForEachListElement(parameters, ';', [&](std::string_view parameter) {
    const size_t equals = parameter.find('=');
    // The first q decides; later ones are skipped.
    if (quality || equals == std::string_view::npos || !SameWord(TrimSpace(parameter.substr(0, equals)), "q")) return;
    // Copied because strtod needs a terminated string, which a view does not promise.
    const std::string value(TrimSpace(parameter.substr(equals + 1)));
    char* parsed = nullptr;
    const double q = std::strtod(value.c_str(), &parsed);
    // The number must fill the value: "0.5x" stops at the x and counts as 0.
    quality = !value.empty() && parsed == value.c_str() + value.size() ? q : 0.0;
  });
  return quality.value_or(1.0);
}

}  // namespace

bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding) {
  std::optional<double> named, wildcard;
  ForEachListElement(acceptEncoding, ',', [&](std::string_view element) {
    const size_t semicolon = std::min(element.find(';'), element.size());
    const std::string_view name = TrimSpace(element.substr(0, semicolon));
    // Without a semicolon this is empty, so plain "br" gets quality 1.
    const double q = Quality(element.substr(std::min(semicolon + 1, element.size())));
    if (SameWord(name, coding)) named = q;
    if (name == "*") wildcard = q;
  });
  // A named entry beats the wildcard: "gzip;q=0, *" refuses gzip but takes br.
  if (named) return *named > 0;
  return wildcard && *wildcard > 0;
}

}  // namespace rooms::server
