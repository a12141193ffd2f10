# veltra_server: the HTTP client, error translation, the session over the secure store and the
# account requests. Server repositories take the HttpClient and SessionRepository they use as
# constructor references (the container's own members at run time).
add_library(veltra_server STATIC
    model/CountryModel.cpp
    model/LoginModel.cpp
    platform/SecureStore.cpp
    repository/misc/DownloadSink.cpp
    repository/misc/FormEncoding.cpp
    repository/misc/HttpAnswer.cpp
    repository/misc/HttpClient.cpp
    repository/misc/HttpRequestError.cpp
    repository/misc/HttpTimeoutError.cpp
    repository/misc/JsonMembers.cpp
    repository/misc/NetworkExchange.cpp
    repository/misc/RequestError.cpp
    repository/misc/SessionRepository.cpp
    repository/misc/SignUpPayload.cpp
    repository/misc/UserRepository.cpp
    util/misc/ErrorManagement.cpp
)
target_link_libraries(veltra_server PUBLIC
    veltra_core
    Qt6::Network
    QCoro6::Network
    nlohmann_json::nlohmann_json
    Qt6Keychain::Qt6Keychain
)
