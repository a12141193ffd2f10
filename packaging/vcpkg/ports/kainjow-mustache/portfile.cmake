# The one header of release 4.1, placed where the sources include it from (<kainjow/mustache.hpp>),
# as Debian 12's libkainjow-mustache-dev does. The hash is that of the header Debian 12 ships.
vcpkg_download_distfile(header
    URLS "https://raw.githubusercontent.com/kainjow/Mustache/v4.1/mustache.hpp"
    FILENAME "kainjow-mustache-4.1.hpp"
    SHA512 b7dc84e11c21b81b8abc2dc22d6d49f2a91985a1fab7af707b960f0a6388db793746d49014b1af199da1c24491994f2a4fe9fc9acc4b6bec7486864f7cf30907
)
file(INSTALL "${header}" DESTINATION "${CURRENT_PACKAGES_DIR}/include/kainjow" RENAME "mustache.hpp")
# The licence (Boost Software License 1.0) is the header's opening comment.
vcpkg_install_copyright(FILE_LIST "${header}")
