#pragma once

class CardGridView;

// Lets assistive technology see each card of a card grid view as a button named by its title,
// whose press action opens it, as it sees a card widget: the view's rows would otherwise be list
// cells offering no press. Installed once, by the first view.
void installCardGridAccessibility();
