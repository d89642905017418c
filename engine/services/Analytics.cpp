/*
 * Builds an event as a JSON object and passes it to Send, which stamps the time, counts it, keeps
 * it as the latest and appends it to the file. Optional fields are added only when set, so whoever
 * reads the lines must expect missing keys.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fstream>

namespace engine {

Analytics::Analytics(std::filesystem::path file, const DeviceClock& clock)
    : m_file(std::move(file)), m_clock(clock) {}

void Analytics::ItemAcquired(Currency currency, std::int64_t amount, const std::string& itemType,
                             const std::string& itemId, const ItemAcquiredDetails& details) {
    nlohmann::json event{{"event", "item_acquired"},
                         {"currency_type", currency == Currency::Soft ? "soft" : "premium"}};
    if (!details.transactionContext.empty()) event["transaction_context"] = details.transactionContext;
    event["amount"] = amount;
    event["item_type"] = itemType;
    event["item_id"] = itemId;
    if (!details.level.empty()) event["level"] = details.level;
    if (!details.transactionId.empty()) event["transaction_id"] = details.transactionId;
    if (!details.extra.is_null()) event["extra"] = details.extra;
    Send(std::move(event));
}

void Analytics::Custom(const std::string& name, const nlohmann::json& data) {
    nlohmann::json event{{"event", "custom"}, {"name", name}};
    if (!data.is_null()) event["data"] = data;
    Send(std::move(event));
}

void Analytics::Send(nlohmann::json event) {
    // Floor rounds down for negative times too: -0.5 becomes -1, where the cast alone would give
    // 0.
    event["utc"] = static_cast<std::int64_t>(std::floor(m_clock.NowUtcSeconds()));
    ++m_count;
    m_last = std::move(event);
    // The count and the latest event are already updated here, so they also cover events that
    // never reach a file.
    if (m_file.empty()) return;
    // Replacing what cannot be encoded keeps a bad string from costing the whole event.
    const std::string line = m_last.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    // After one failure the error is not logged again, but later events still open the file and
    // try to write.
    if (out || m_failureLogged) return;
    m_failureLogged = true;
    Log::Error("Analytics: cannot append to " + m_file.string() + "; events are not kept");
}

} // namespace engine
