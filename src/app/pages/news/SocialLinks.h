#pragma once

#include "ui/kit/BrandIcon.h"

#include <QColor>
#include <QString>
#include <vector>

struct NewsModel;

// One social address of a news post with the look of its button.
struct SocialLink
{
    QString address;
    QColor color;
    BrandIcon icon;
    // The network's name, which names the button for assistive tools.
    QString networkName;
};

// The post's non-empty social addresses in the order the detail page shows them: Facebook,
// Twitter, Instagram, YouTube.
std::vector<SocialLink> socialLinks(const NewsModel& post);
