#pragma once

class ObjectStore;

// A write transaction of the store, or a nested part of one (a savepoint): everything written
// between construction and commit() becomes visible together, and nothing of it when the scope
// ends without commit() (an exception), in which case the in-memory changes the writes made
// (identities handed out, relation changes taken) are undone as well.
class WriteTransaction
{
public:
    explicit WriteTransaction(ObjectStore& store);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();

private:
    ObjectStore& m_store;
    bool m_committed = false;
};
