#pragma once

#include <string>
#include <string_view>

/// Where the web service is, and the forms in which it wants its text.
namespace SharedCode {

inline constexpr int mGameID = 9;

/// The address of a path such as "/Registration.aspx" on the service's host. Empty while no host is set.
std::string ServiceUrl(std::string_view path);
std::string ServiceUrl_Data();
std::string ServiceUrl_Support();

/// The check string that the service expects with a request.
std::string CreateSerial(std::string_view data);

/// Form escaping, in the lower-case hexadecimal that the service relies on.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

}  // namespace SharedCode
