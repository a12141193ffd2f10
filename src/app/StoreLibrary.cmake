# veltra_model: the entity structs (model/), free of the store so that every role can hold them.
add_library(veltra_model STATIC
    model/upload/QuantityController.cpp
)
set_target_properties(veltra_model PROPERTIES AUTOMOC ON)
target_include_directories(veltra_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veltra_model PUBLIC Qt6::Core)
# Entities are aggregates made with designated initializers; the members left out take their
# documented defaults, which GCC's -Wmissing-field-initializers reports all the same.
target_compile_options(veltra_model INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-missing-field-initializers>)

# veltra_store: the object store on SQLite (store/) and the store repositories
# (repository/database/).
add_library(veltra_store STATIC
    repository/database/DocumentDatabaseRepository.cpp
    repository/database/ItemDatabaseRepository.cpp
    repository/database/NewsDatabaseRepository.cpp
    store/ColumnValue.cpp
    store/ConditionExpression.cpp
    store/EntitySql.cpp
    store/ObjectStore.cpp
    store/Schema.cpp
    store/SchemaMigrator.cpp
    store/StatementCache.cpp
    store/StoreValue.cpp
    store/VeltraSchema.cpp
    store/WriteTransaction.cpp
)
target_link_libraries(veltra_store PUBLIC veltra_core veltra_model SQLiteCpp)
