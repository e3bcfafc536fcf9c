#pragma once

#include <cctype>
#include <string>

// A parameterised case's description as a test name: every character that is not a letter or
// digit becomes '_'.
inline std::string caseName(std::string name)
{
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
