#pragma once

#include <filesystem>

namespace portal {

// The data folder holds the CA and server keys, password hashes, session digests and uploads: it is
// kept to its owner. A new folder is made with mode 0700; an existing one, perhaps left wider by an
// earlier start or made by hand, is narrowed with everything in it (folders 0700, files 0600).
// What the portal creates there afterwards stays private through the process's umask (see main.cpp).
class PrivateDataFolder
{
public:
    static void prepare(const std::filesystem::path& folder);
};

} // namespace portal
