/*
 * Builds the Jet OLE DB connection string for a data file and parses such strings into a map from
 * key to value. Parsing walks "key=value" parts split by ";". Keys are trimmed and lowercased.
 * Unquoted values are trimmed of spaces, and quoted values keep their inner text as written.
 * value() lowercases its argument the same way before the lookup.
 */
#include "store/ConnectionString.h"

#include <algorithm>
#include <cctype>

#include "platform/Utf8.h"

namespace lymn::store {

std::string dataConnectionString(const std::filesystem::path& dataFile) {
    // The path goes in single quotes so that the parser below reads it as one quoted value, even
    // when it holds ";" or spaces.
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" + utf8FromPath(dataFile) +
           "';Persist Security Info=False;Jet OLEDB:Database Password=" + kDatabasePassword;
}

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char keeps tolower's argument in range for bytes above 127, such as
    // those of UTF-8 text.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trim(const std::string& s) {
    // Only spaces are trimmed, not tabs; an empty or all-space string gives "".
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

ConnectionString::ConnectionString(const std::string& text) {
    size_t i = 0;
    // The loop ends when no "=" remains after position i, so trailing text without one is ignored.
    while (i < text.size()) {
        const size_t eq = text.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = lower(trim(text.substr(i, eq - i)));
        size_t j = eq + 1;
        while (j < text.size() && text[j] == ' ') ++j;
        std::string value;
        if (j < text.size() && (text[j] == '\'' || text[j] == '"')) {
            // A quoted value runs to the closing quote that ends the part (followed by ";" or the
            // end), so a path may hold ";" and quotes.
            const char q = text[j];
            size_t k = j + 1;
            size_t close = std::string::npos;
            // A quote counts as closing only when spaces and then ";" or the end follow it. In
            // "'a'b';", the quote after a is followed by b and is passed over, so the value is
            // a'b.
            while ((k = text.find(q, k)) != std::string::npos) {
                size_t after = k + 1;
                while (after < text.size() && text[after] == ' ') ++after;
                if (after >= text.size() || text[after] == ';') {
                    close = k;
                    break;
                }
                ++k;
            }
            // An unclosed quote takes the rest of the text as the value.
            if (close == std::string::npos) close = text.size();
            value = text.substr(j + 1, close - j - 1);
            i = text.find(';', std::min(close, text.size()));
        } else {
            const size_t semi = text.find(';', j);
            value = trim(text.substr(j, semi == std::string::npos ? std::string::npos : semi - j));
            i = semi;
        }
        // When a key appears twice, the later value replaces the earlier one.
        values_[key] = value;
        if (i == std::string::npos) break;
        ++i;
    }
}

std::string ConnectionString::value(const std::string& key) const {
    auto it = values_.find(lower(key));
    // An absent key and an empty value both give "".
    return it == values_.end() ? std::string{} : it->second;
}

}  // namespace lymn::store
