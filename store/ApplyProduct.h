#pragma once
// Puts a product on the game at once: a ball skin on the ball and the
// palette, anything else as the scenery around the board.

namespace Zandrel::UI {

class StoreProduct;

void ApplyProduct(const StoreProduct& product);

}  // namespace Zandrel::UI
