{"id": "20004", "title": "Rozu Trevlo", "text": "The balls are racked and your free chips are waiting. Fancy a game?", "sound": "default", "delay": "345600000"}
