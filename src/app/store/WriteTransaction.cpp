/*
 * Begins a store write on construction and rolls it back on destruction unless commitWrite()
 * returned normally.
 */
#include "store/WriteTransaction.h"

#include "store/ObjectStore.h"

WriteTransaction::WriteTransaction(ObjectStore& store)
    : m_store(store)
{
    m_store.beginWrite();
}

WriteTransaction::~WriteTransaction()
{
    if (!m_committed)
        m_store.rollbackWrite();
}

void WriteTransaction::commit()
{
    m_store.commitWrite();
    m_committed = true;
}
