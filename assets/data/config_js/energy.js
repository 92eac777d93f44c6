{
  "secondPerEnergy": 600000,
  "maxEnergy": 5
}
