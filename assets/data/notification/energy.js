{"id": "20003", "title": "Rozu Trevlo", "text": "Your energy is full again. The Peak Challenge is waiting!", "sound": "default", "delay": "0"}
