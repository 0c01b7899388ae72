#pragma once

#include <string>

namespace kb {

// Who somebody is: the player, or a rival.
class UserBase {
public:
    std::string name;
    std::string id;
    std::string email;

    const std::string& countryCode() const { return _countryCode; }
    // An empty code is ignored.
    void SetCountryCode(const std::string& value) {
        if (!value.empty()) _countryCode = value;
    }

protected:
    std::string _countryCode;
};

}  // namespace kb
