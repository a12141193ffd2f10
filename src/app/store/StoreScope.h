#pragma once

#include <QString>
#include <memory>

class ObjectStore;

// What the store repositories work in: the store handle and the signed-in account. One scope is
// shared by the repositories of a client, which hold it by reference, so that the store opened
// after they were made, and the account chosen at sign-in, reach every one of them at once.
struct StoreScope
{
    // Absent when the store could not be opened: every operation then answers empty lists and
    // changes nothing.
    std::shared_ptr<ObjectStore> store;
    // An e-mail address, trimmed and lower-cased: the wishlist operations see only its
    // wishlists and stamp it on new ones. Empty while nobody is signed in.
    QString account;
};
