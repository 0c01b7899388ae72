#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The texts of "notifications.json" and "leaderboard.json". One that is malformed, or holds a number that does not fit
// its field, reads as nothing.
namespace kb::StoredLists {

struct Notification {
    int id = 0;
    std::string name, title, message, data;
    double dueAt = 0;  // Unix seconds.
    int importance = 0;
    bool dismissed = false;
};

struct Score {
    std::string name;
    std::int64_t score = 0;
    std::string date;
};
// By leaderboard id, best first.
using Boards = std::map<std::string, std::vector<Score>>;

// Best first, only the best score of each name, and at most `kept` of them; in time n log n + n × kept for n rows.
void Rank(std::vector<Score>& scores, std::size_t kept);

std::optional<std::vector<Notification>> ReadNotifications(const std::string& text);
std::optional<Boards> ReadBoards(const std::string& text);
std::string Write(const std::vector<Notification>& notifications);
std::string Write(const Boards& boards);

}  // namespace kb::StoredLists
