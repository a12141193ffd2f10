#pragma once

#include <QList>
#include <QString>

// A library or other material shipped inside the client, with the licence it comes under and
// its licence notice (as its Debian package states it), embedded at build time.
struct ShippedComponent
{
    QString name;
    // SPDX expression of the licence.
    QString licence;
    // The embedded notice, ":/licences/<name>.txt".
    QString noticeResource;
};

// Every component the client ships, the client first, then the full texts of the licences the
// notices refer to.
const QList<ShippedComponent>& shippedComponents();

// The text of the component's notice; empty when it is not embedded.
QString noticeText(const ShippedComponent& component);
