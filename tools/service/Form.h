#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace service {

/// What is answered with status 400.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The fields of a request. Asking for one that is missing or malformed throws a BadRequest.
class Form {
public:
    /// From a form's body or an address's query.
    explicit Form(std::string_view encoded);

    bool Has(const std::string& key) const { return m_Fields.contains(key); }
    const std::string& Text(const std::string& key) const;
    /// For the fields that the game escapes twice.
    std::string EscapedText(const std::string& key) const;
    std::int64_t Number(const std::string& key) const;
    std::int64_t NumberOr(const std::string& key, std::int64_t absent) const { return Has(key) ? Number(key) : absent; }

private:
    std::map<std::string, std::string> m_Fields;
};

/// Leaves out the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Both throw a BadRequest for anything but a number. A counter is not negative, and may have a fraction or an
/// exponent.
std::int64_t ParseNumber(std::string_view text);
std::int64_t ParseCounter(std::string_view text);
/// The protocol's check string: the sum of the text's UTF-16 code units, digit by digit from the last, each after its
/// character code.
std::string CheckString(std::string_view text);

}  // namespace service
