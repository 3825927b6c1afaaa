#pragma once
// Masks a mobile number for display.
#include <string>

// Keeps the first 3 and the last 4 characters (user-perceived characters, not
// bytes) and puts "****" in place of everything between them, however long
// that is; a value of fewer than 7 characters is returned unchanged.
// "13812345678" gives "138****5678"; "1234567" gives "123****4567".
std::string maskMobileNumber(const std::string& number);
