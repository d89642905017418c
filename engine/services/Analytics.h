#pragma once
// Analytics events, one JSON object per line appended to a file (the platform's is
// "analytics.jsonl" in the data directory); without a file the events are only counted. Every
// field goes through the JSON library, so any text survives; invalid UTF-8 becomes U+FFFD. Keys come
// in alphabetical order; "utc" is the device clock in whole seconds:
//   {"amount":1,"currency_type":"soft","event":"item_acquired","item_id":"hat_4","item_type":"hat",
//    "transaction_context":"Store","utc":1704067200}
//   {"data":{"level":3},"event":"custom","name":"level_won","utc":1704067200}

#include "engine/platform/DeviceClock.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What an item-acquired event may add; empty fields are left out of the line.
struct ItemAcquiredDetails {
    std::string transactionContext{}; // where it happened, "Store" say
    std::string level{};
    std::string transactionId{};
    nlohmann::json extra{}; // null: none
};

class Analytics {
public:
    enum class Currency { Soft, Premium };

    // Events go to `file` (appended, never truncated); an empty path writes nothing. Times come
    // from `clock`, which must outlive this.
    Analytics(std::filesystem::path file, const DeviceClock& clock);

    void ItemAcquired(Currency currency, std::int64_t amount, const std::string& itemType,
                      const std::string& itemId, const ItemAcquiredDetails& details = {});
    void Custom(const std::string& name, const nlohmann::json& data = {}); // data null: none

    std::size_t Count() const { return m_count; }         // events sent this run
    const nlohmann::json& Last() const { return m_last; } // the latest event; null before the first

private:
    void Send(nlohmann::json event);

    std::filesystem::path m_file;
    const DeviceClock& m_clock;
    std::size_t m_count = 0;
    nlohmann::json m_last;
    bool m_failureLogged = false;
};

} // namespace engine
