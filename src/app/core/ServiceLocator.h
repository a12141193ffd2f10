#pragma once

#include <QtGlobal>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Holds the single instances that pages fetch by type (the one Repository). Registration happens
// once at start-up; asking for a type that was never registered is a programming error.
class ServiceLocator
{
public:
    static ServiceLocator& instance();

    template <typename T> void registerSingleton(std::shared_ptr<T> service)
    {
        m_services[std::type_index(typeid(T))] = std::move(service);
    }

    template <typename T> T& get() const
    {
        const auto found = m_services.find(std::type_index(typeid(T)));
        Q_ASSERT_X(found != m_services.end(), "ServiceLocator::get", "type was never registered");
        return *static_cast<T*>(found->second.get());
    }

    template <typename T> bool isRegistered() const
    {
        return m_services.contains(std::type_index(typeid(T)));
    }

    template <typename T> void unregister() { m_services.erase(std::type_index(typeid(T))); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;
};
