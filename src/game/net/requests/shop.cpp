#include "game/net/requests/shop.h"

#include <utility>

namespace rozu {

void ShopRequests::buy(int goodsid, OnReply<> onReply) {
  session_.sendRequest(protocol::ShopBuy{goodsid}, std::move(onReply));
}

void ShopRequests::pay(int goodsid, int num, OnReply<> onReply) {
  session_.sendRequest(protocol::ShopPay{goodsid, num}, std::move(onReply));
}

void ShopRequests::use(int goodsid, OnReply<> onReply) {
  session_.sendRequest(protocol::ShopUse{goodsid}, std::move(onReply));
}

void RechargeRequests::google(protocol::RechargeGoogle purchase, OnReply<protocol::RechargeReply> onReply) {
  session_.sendRequest(std::move(purchase), std::move(onReply));
}

void RechargeRequests::paypal(protocol::RechargePaypal payment, OnReply<protocol::RechargeReply> onReply) {
  session_.sendRequest(std::move(payment), std::move(onReply));
}

void RechargeRequests::appstore(protocol::RechargeAppstore purchase, OnReply<protocol::RechargeReply> onReply) {
  session_.sendRequest(std::move(purchase), std::move(onReply));
}

}  // namespace rozu
