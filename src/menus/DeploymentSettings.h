#pragma once

#include <string_view>

// Addresses that differ per deployment; the build sets them (see the
// ZELQUOR_TERMS_URL and ZELQUOR_PRIVACY_POLICY_URL cache variables).
namespace menus::deployment {

inline constexpr std::string_view kTermsUrl = ZELQUOR_TERMS_URL;
inline constexpr std::string_view kPrivacyPolicyUrl = ZELQUOR_PRIVACY_POLICY_URL;

}  // namespace menus::deployment
