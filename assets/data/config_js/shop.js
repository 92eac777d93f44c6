{
  "cue": [
    {"id": 29001, "pay": "rmb", "cost": 200},
    {"id": 20001, "pay": "gold", "cost": 0},
    {"id": 20002, "pay": "gold", "cost": 800},
    {"id": 20004, "pay": "gold", "cost": 1500},
    {"id": 20005, "pay": "gold", "cost": 3000},
    {"id": 20009, "pay": "gold", "cost": 6000},
    {"id": 20011, "pay": "rmb", "cost": 60},
    {"id": 20014, "pay": "gold", "cost": 12000},
    {"id": 20015, "pay": "rmb", "cost": 150},
    {"id": 20016, "pay": "gold", "cost": 25000},
    {"id": 20017, "pay": "rmb", "cost": 400},
    {"id": 20022, "pay": "rmb", "cost": 600},
    {"id": 29002, "pay": "rmb", "cost": 888},
    {"id": 29003, "pay": "rmb", "cost": 1500}
  ],
  "icon": [
    {"id": 50000, "pay": "gold", "cost": 0},
    {"id": 50001, "pay": "gold", "cost": 0},
    {"id": 50002, "pay": "gold", "cost": 0},
    {"id": 50003, "pay": "gold", "cost": 500},
    {"id": 50004, "pay": "gold", "cost": 800},
    {"id": 50005, "pay": "gold", "cost": 1500},
    {"id": 50006, "pay": "rmb", "cost": 30},
    {"id": 50007, "pay": "gold", "cost": 4000},
    {"id": 50008, "pay": "rmb", "cost": 60},
    {"id": 50009, "pay": "gold", "cost": 10000},
    {"id": 50010, "pay": "rmb", "cost": 150}
  ],
  "skill": [
    {"id": 10001, "pay": "rmb", "cost": 50, "num": 5},
    {"id": 10002, "pay": "rmb", "cost": 50, "num": 5},
    {"id": 10003, "pay": "rmb", "cost": 50, "num": 5}
  ],
  "gold": [
    {"id": 30001, "cost": 1.99, "num": 1800},
    {"id": 30002, "cost": 4.99, "num": 4800},
    {"id": 30003, "cost": 9.99, "num": 9800},
    {"id": 30004, "cost": 19.99, "num": 20000},
    {"id": 30005, "cost": 49.99, "num": 52000},
    {"id": 30006, "cost": 99.99, "num": 110000}
  ],
  "rmb": [
    {"id": 70001, "cost": 1.99, "num": 100},
    {"id": 70002, "cost": 4.99, "num": 260},
    {"id": 70003, "cost": 9.99, "num": 530},
    {"id": 70004, "cost": 19.99, "num": 1100},
    {"id": 70005, "cost": 49.99, "num": 2880},
    {"id": 70006, "cost": 99.99, "num": 6000}
  ],
  "energy": [
    {"id": 40001, "pay": "rmb", "cost": 10, "num": 5},
    {"id": 40002, "pay": "rmb", "cost": 50, "num": 30},
    {"id": 40003, "pay": "rmb", "cost": 120, "num": 80},
    {"id": 40004, "pay": "rmb", "cost": 200, "num": 150}
  ],
  "ticket": [
    {"id": 80001, "pay": "rmb", "cost": 100, "num": 6},
    {"id": 80002, "pay": "rmb", "cost": 200, "num": 15},
    {"id": 80003, "pay": "rmb", "cost": 350, "num": 30},
    {"id": 80004, "pay": "rmb", "cost": 600, "num": 60}
  ],
  "buy": [
    {"id": 90001, "pay": "rmb", "cost": 1, "num": 15}
  ],
  "endless": [
    {"id": 70001, "pay": "rmb", "cost": 5},
    {"id": 70002, "pay": "rmb", "cost": 8},
    {"id": 70003, "pay": "rmb", "cost": 12},
    {"id": 70004, "pay": "rmb", "cost": 16},
    {"id": 70005, "pay": "rmb", "cost": 20},
    {"id": 70006, "pay": "rmb", "cost": 10},
    {"id": 70005, "pay": "rmb", "cost": 20}
  ],
  "video": {
    "3": {"id": 60001, "pay": "gold", "cost": 50},
    "4": {"id": 60002, "pay": "gold", "cost": 50},
    "5": {"id": 60003, "pay": "gold", "cost": 50},
    "6": {"id": 60004, "pay": "gold", "cost": 50},
    "7": {"id": 60005, "pay": "gold", "cost": 50},
    "8": {"id": 60006, "pay": "gold", "cost": 50},
    "9": {"id": 60007, "pay": "gold", "cost": 50},
    "10": {"id": 60008, "pay": "gold", "cost": 50},
    "11": {"id": 60009, "pay": "gold", "cost": 50},
    "14": {"id": 60010, "pay": "gold", "cost": 150},
    "15": {"id": 60011, "pay": "gold", "cost": 150},
    "16": {"id": 60012, "pay": "gold", "cost": 150},
    "17": {"id": 60013, "pay": "gold", "cost": 150},
    "18": {"id": 60014, "pay": "gold", "cost": 150},
    "19": {"id": 60015, "pay": "gold", "cost": 150},
    "20": {"id": 60016, "pay": "gold", "cost": 150},
    "21": {"id": 60017, "pay": "gold", "cost": 150},
    "22": {"id": 60018, "pay": "gold", "cost": 150},
    "23": {"id": 60019, "pay": "gold", "cost": 150},
    "24": {"id": 60020, "pay": "gold", "cost": 150},
    "25": {"id": 60021, "pay": "gold", "cost": 150},
    "26": {"id": 60022, "pay": "gold", "cost": 150},
    "27": {"id": 60023, "pay": "gold", "cost": 150},
    "28": {"id": 60024, "pay": "gold", "cost": 150},
    "31": {"id": 60025, "pay": "rmb", "cost": 5},
    "32": {"id": 60026, "pay": "rmb", "cost": 5},
    "33": {"id": 60027, "pay": "rmb", "cost": 5},
    "34": {"id": 60028, "pay": "rmb", "cost": 5},
    "35": {"id": 60029, "pay": "rmb", "cost": 5},
    "36": {"id": 60030, "pay": "rmb", "cost": 5},
    "37": {"id": 60031, "pay": "rmb", "cost": 5},
    "38": {"id": 60032, "pay": "rmb", "cost": 5},
    "39": {"id": 60033, "pay": "rmb", "cost": 5},
    "40": {"id": 60034, "pay": "rmb", "cost": 5},
    "41": {"id": 60035, "pay": "rmb", "cost": 5},
    "42": {"id": 60036, "pay": "rmb", "cost": 5},
    "43": {"id": 60037, "pay": "rmb", "cost": 5},
    "44": {"id": 60038, "pay": "rmb", "cost": 5},
    "45": {"id": 60039, "pay": "rmb", "cost": 5},
    "46": {"id": 60040, "pay": "rmb", "cost": 5}
  }
}
