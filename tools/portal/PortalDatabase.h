#pragma once

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace portal {

// The portal's state in one SQLite file: accounts, tokens, content records and uploads. The
// server answers on several threads; every use of the connection goes through run(), one at a time.
class PortalDatabase
{
public:
    explicit PortalDatabase(const std::filesystem::path& file);

    template <typename Work> decltype(auto) run(Work&& work)
    {
        std::lock_guard lock(m_mutex);
        return work(m_database);
    }

    // Small named values (content fingerprint and the like). Not to be called inside run().
    std::optional<std::string> meta(const std::string& key);
    void setMeta(const std::string& key, const std::string& value);

private:
    void migrate();

    std::mutex m_mutex;
    SQLite::Database m_database;
};

} // namespace portal
