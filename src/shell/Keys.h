#pragma once

#include <string>
#include <string_view>

// The stored preferences that several screens share.
namespace shell::keys {

inline constexpr std::string_view idioma = "idioma";
inline constexpr std::string_view sonido = "sonido";
inline constexpr std::string_view animaciones = "animaciones";
inline constexpr std::string_view gameservices = "gameservices";
inline constexpr std::string_view privacyconsent = "privacyconsent";
inline constexpr std::string_view nivel = "nivel";
inline constexpr std::string_view memoryPuzzleLevel = "Memory Puzzle Level";
inline constexpr std::string_view memoryPuzzleScore = "Memory Puzzle Score";
inline constexpr std::string_view scorearcade = "scorearcade";
inline constexpr std::string_view levelarcade = "levelarcade";
inline constexpr std::string_view numpartidas = "numpartidas";

// Switches are the strings "on" and "off"; only "on" counts as on.
inline constexpr std::string_view on = "on";
inline constexpr std::string_view off = "off";
// The picture suffix of a switch: anything but "on" shows as off.
inline std::string switchState(std::string_view stored) { return std::string(stored == on ? on : off); }

// Best time of a fixed difficulty in seconds, and the clock text it showed.
inline std::string time(int difficulty) { return "time" + std::to_string(difficulty); }
inline std::string txttime(int difficulty) { return "txttime" + std::to_string(difficulty); }

}  // namespace shell::keys
