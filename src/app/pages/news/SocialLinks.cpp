/*
 * Builds the full table of networks for a post, then copies out the rows that have an address, so
 * the table's order is the display order.
 */
#include "pages/news/SocialLinks.h"

#include "entity/NewsModel.h"

std::vector<SocialLink> socialLinks(const NewsModel& post)
{
    // The networks' own brand colours.
    const std::vector<SocialLink> all {
        { post.facebookUrl, QColor::fromRgba(0xFF39579A), BrandIcons::facebook, QStringLiteral("Facebook") },
        { post.twitterUrl, QColor::fromRgba(0xFF00ABEA), BrandIcons::twitter, QStringLiteral("Twitter") },
        { post.instagramUrl, QColor::fromRgba(0xFFBC2A8D), BrandIcons::instagram,
            QStringLiteral("Instagram") },
        { post.youtubeUrl, QColor::fromRgba(0xFFFF0000), BrandIcons::youtube, QStringLiteral("YouTube") },
    };
    std::vector<SocialLink> shown;
    // A post with just Twitter and YouTube addresses gives those two rows in that order; one
    // without addresses gives an empty list.
    for (const SocialLink& link : all) {
        if (!link.address.isEmpty())
            shown.push_back(link);
    }
    return shown;
}
