// mailto: addresses (RFC 6068): the recipient and each header value percent-encoded as UTF-8.
//
//   sp_bridge::mailtoUrl("help@sugarplum.example", "Sugarplum Review", "Write us your valuable review");
//   // "mailto:help@sugarplum.example?subject=Sugarplum%20Review&body=Write%20us%20your%20valuable%20review"
#pragma once

#include <string>

namespace sp_bridge {

// Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX; `keep` lists more to leave.
std::string percentEncode(const std::string& text, const char* keep = "");
std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

}  // namespace sp_bridge
