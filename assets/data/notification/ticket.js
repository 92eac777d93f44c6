{"id": "20001", "title": "Rozu Trevlo", "text": "The Lucky Spin is ready for you. Come and try your luck!", "sound": "default", "delay": "0"}
