/*
 * Plays one customer's visit as successive rand() draws, writing the talk to the log and any sale
 * to the shop. A tick without a customer takes one draw and changes nothing; a visit takes three
 * and logs five lines, whether or not the customer buys.
 */
#include "shop/VisitCustomer.h"

#include "runtime/IntToStr.h"
#include "shop/WrappingAdd.h"

#include <cstdlib>

void VisitCustomer(TShopState &shop, ConversationLog &log)
{
    if (std::rand() % 5 != 1)
        return;

    shop.CurrentItem = static_cast<std::int32_t>(std::rand() % static_cast<int>(ItemCount));
    const auto item = static_cast<std::size_t>(shop.CurrentItem);

    log.Append("손님:저기요, " + shop.ItemName[item] + "를 사고 싶은데...");
    log.Append("나:아, 그거요? " + IntToStr(shop.Price[item]) + "원입니다.");
    if (std::rand() % 3 == 1) {
        // Booked only once the customer's yes is in the log, income first.
        log.Append("손님:살게요!");
        // Wraps at the top of the range: 2147483647 plus a price of 1000 becomes -2147482649.
        shop.Income = WrappingAdd(shop.Income, shop.Price[item]);
        shop.Sold[item] = WrappingAdd(shop.Sold[item], 1);
    } else {
        log.Append("손님:안 사요");
    }
    log.Append("나:다른 손님은 언제 올까...");
    log.Append(" ");
}
