// Who made the program and where to find it: shown on the about panel.
#pragma once

inline constexpr const char* AuthorName = "Gnolvane Example Author";
inline constexpr const char* WebAddress = "https://gnolvane.example.org/";
inline constexpr const char* MailAddress = "gnolvane@example.org";
