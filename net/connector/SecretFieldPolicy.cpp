#include "net/connector/SecretFieldPolicy.h"

#include <algorithm>
#include <iterator>
#include <cctype>

namespace {

constexpr std::string_view kPatterns[] = {
    "token",       // access, push and purchase tokens
    "session_key", "sessionkey", "checksum", "secret", "password", "passwd",
    "private_key", "api_key",    "apikey",   "auth_key",
    "passcode",                              // entry codes
    "user_id",     "userid",     "account_id", "accountid",  // account ids
    "login_id",                              // the account id at the sign-in service
    "uuid",                                  // account and install ids
    "device_id",   "deviceid",               // device ids
    "idfa",        "idfv",       "gaid",     "adid",  "admob", "advert",  // advertising ids
    "coupon",                                // coupon codes
    "receipt",     "signature",              // store purchase proofs
};

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         }) != haystack.end();
}

}  // namespace

bool SecretFieldPolicy::IsSecret(std::string_view fieldName) {
  return std::any_of(std::begin(kPatterns), std::end(kPatterns),
                     [&](std::string_view p) { return ContainsNoCase(fieldName, p); });
}

std::span<const std::string_view> SecretFieldPolicy::Patterns() { return kPatterns; }
