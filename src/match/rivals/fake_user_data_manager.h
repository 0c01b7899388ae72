#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;
struct Sprite;
class UserData;

// One entry of the nickname list.
struct FakeData {
    std::string name, countryCode;
};

// The packaged nickname list.
struct NameDatas {
    std::vector<FakeData> items;
};

// The geolocation service's reply.
struct GeoData {
    static constexpr const char* SuccessResult = "success";
    std::string status, country, countryCode, region, regionName, city, zip;
    double lat = 0, lon = 0;
    std::string timezone, isp, org, query;
};

// Makes the fighters' identity records, and finds the player's country.
class FakeUserDataManager : public Component {
public:
    static inline Handle<FakeUserDataManager> instance;
    static inline std::vector<FakeData> nameDatas;
    static inline std::vector<std::shared_ptr<FakeUserData>> tempUserFakes;

    std::vector<std::shared_ptr<Sprite>> flagDefaults;
    // Each is named by its country code.
    std::vector<std::shared_ptr<Sprite>> flags;

    static const std::vector<FakeData>& NameDatas();
    // A new record at every call.
    static std::shared_ptr<FakeUserData> PlayerData();
    static const std::vector<std::shared_ptr<Sprite>>& Flags();
    static std::shared_ptr<Sprite> GetFlagCountry(const std::string& code);
    static std::vector<std::shared_ptr<FakeUserData>> GetFakeUserData(int take);
    // Ends at once for a user who has a country, or when the two services have no address.
    static Routine DOGetIpToGeoLocation(std::shared_ptr<UserData> userData);

    void WhenCreated() override { instance = this; }
};

}  // namespace kb
