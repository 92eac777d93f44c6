/*
 * Sends shop and recharge requests. The shop methods apply the outcome to the shared record
 * themselves, working it out from the local catalogue or the goods id when the reply arrives, and
 * then pass the reply on. The recharge methods only forward the request and its callback.
 */
#include "game/net/requests/shop.h"

#include <utility>

#include "game/shell/configurations.h"
#include "protocol/config/purchase.h"

namespace rozu {

void ShopRequests::buy(int goodsid, OnReply<> onReply) {
  context_.session.sendRequest(protocol::ShopBuy{goodsid},
                               [this, goodsid, onReply = std::move(onReply)](const protocol::Reply& reply) {
                                 const protocol::ShopCatalogue& catalogue = context_.environment.configs.shop();
                                 const protocol::Goods* goods = catalogue.find({goodsid});
                                 // Goods missing from the local catalogue leave the record as it
                                 // is, though the caller still hears of the successful purchase.
                                 if (reply.ok && goods != nullptr)
                                   protocol::applyPurchase(context_.userinfo, *goods, catalogue);
                                 notify(onReply, reply);
                               });
}

void ShopRequests::pay(int goodsid, int num, OnReply<> onReply) {
  context_.session.sendRequest(protocol::ShopPay{goodsid, num},
                               [this, num, onReply = std::move(onReply)](const protocol::Reply& reply) {
                                 if (reply.ok) {
                                   // The chips are worked out from `num` and the catalogue;
                                   // `goodsid` matters only to the server.
                                   protocol::applyExchange(context_.userinfo, context_.environment.configs.shop(), num);
                                 }
                                 notify(onReply, reply);
                               });
}

void ShopRequests::use(int goodsid, OnReply<> onReply) {
  context_.session.sendRequest(protocol::ShopUse{goodsid},
                               [this, goodsid, onReply = std::move(onReply)](const protocol::Reply& reply) {
                                 const protocol::GoodsId id{goodsid};
                                 // The goods id splits into a kind, which selects the slot in the
                                 // record, and a number, which is what the slot stores.
                                 if (!reply.err) protocol::inUse(context_.userinfo, id.kind()) = id.number();
                                 notify(onReply, reply);
                               });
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
