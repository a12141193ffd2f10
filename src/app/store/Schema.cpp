/*
 * Finds schema elements by exact, case-sensitive name with a linear search. The result is null
 * when nothing matches, and otherwise points into the vector, so it holds only while that vector
 * is unchanged.
 */
#include "store/Schema.h"

#include <algorithm>

const SchemaProperty* SchemaEntity::property(std::string_view propertyName) const
{
    const auto found = std::find_if(properties.begin(), properties.end(),
        [&](const SchemaProperty& property) { return property.name == propertyName; });
    return found == properties.end() ? nullptr : &*found;
}

const SchemaEntity* Schema::entity(std::string_view entityName) const
{
    const auto found = std::find_if(entities.begin(), entities.end(),
        [&](const SchemaEntity& entity) { return entity.name == entityName; });
    return found == entities.end() ? nullptr : &*found;
}
