# veltra_content: the content and wishlist logic. The JSON forms of the entities (model/*Json), the
# server repositories of news, documents and items with the wishlist upload (repository/misc/), the
# providers that choose between server and store (provider/) and the quantity rules of wishlist
# rows (service/). The entity headers stay plain structs shared with the store; their JSON
# conversions live in classes of their own beside them (NewsModelJson::fromJson, ...).
add_library(veltra_content STATIC
    model/DocumentModelJson.cpp
    model/IsoDateTime.cpp
    model/ItemModelJson.cpp
    model/news/NewsItemModelJson.cpp
    model/news/NewsModelJson.cpp
    model/upload/WishlistImageModelJson.cpp
    model/upload/WishlistItemModelJson.cpp
    model/upload/WishlistModelJson.cpp
    provider/DocumentProvider.cpp
    provider/ItemProvider.cpp
    provider/NewsProvider.cpp
    provider/WishlistArchiveWriter.cpp
    repository/misc/ContentJsonMembers.cpp
    repository/misc/DocumentRepository.cpp
    repository/misc/ItemRepository.cpp
    repository/misc/NewsRepository.cpp
    repository/misc/SessionRequests.cpp
    repository/misc/WishlistPhotoFiles.cpp
    service/WishlistQuantityService.cpp
)
target_link_libraries(veltra_content
    PUBLIC veltra_store veltra_server veltra_utilities Qt6::Concurrent QCoro6::Core
    # The input filter of quantity fields is the kit's QuantityValidator.
    PRIVATE veltra_components veltra_pdf libzip::zip
)
